"""End to end: a file-size limit and a reader that goes away, met by karvello's
subcommands and by karvello-print, which have no terminal to hand back. The limit is a
write error told in one line, the earlier file kept; a pipe whose reader has left ends
a subcommand that prints nothing as SIGPIPE ends any program."""

import os
import resource
import shutil
import signal
import subprocess
import tempfile
import unittest

from test_command_line import WORKED_LOAD
from karvello_tmux import BINARY

PRINT_BINARY = os.environ.get("KARVELLO_PRINT_BINARY",
                              os.path.join(os.path.dirname(__file__), "../../build/karvello-print"))


def file_limit_of_4_kib():
    # As under `ulimit -f 4`, and with SIGXFSZ's default action, as a shell leaves it.
    resource.setrlimit(resource.RLIMIT_FSIZE, (4096, 4096))


def file_bytes(path):
    with open(path, "rb") as f:
        return f.read()


class Limits(unittest.TestCase):
    def setUp(self):
        self.dir = tempfile.mkdtemp(prefix="karvello-limits-")
        self.addCleanup(shutil.rmtree, self.dir, True)

    def run_limited(self, *command, env=None):
        return subprocess.run(command, capture_output=True, text=True, timeout=60, stdin=subprocess.DEVNULL,
                              env={**os.environ, **(env or {})}, preexec_fn=file_limit_of_4_kib)

    def test_a_load_saved_past_the_limit_is_refused_and_the_book_keeps_its_loads(self):
        book = os.path.join(self.dir, "book.sqlite3")
        env = {"KARVELLO_BOOK": book}
        first = subprocess.run([BINARY, "estimate", *WORKED_LOAD, "--save"], capture_output=True, text=True,
                               timeout=30, env={**os.environ, **env})
        self.assertEqual(first.returncode, 0, first.stderr)
        before = file_bytes(book)
        result = self.run_limited(BINARY, "estimate", *WORKED_LOAD, "--save", env=env)
        self.assertEqual(result.returncode, 1, "not ended by SIGXFSZ: " + result.stderr)
        self.assertRegex(result.stderr, "^karvello estimate --save: cannot write the load book .*\n$")
        self.assertEqual(file_bytes(book), before)

    @unittest.skipUnless(os.path.exists(PRINT_BINARY), "karvello-print is not built")
    def test_karvello_print_past_the_limit_exits_2_and_keeps_the_earlier_output(self):
        source = os.path.join(self.dir, "long.prn")
        with open(source, "wb") as f:
            f.write((b"a line of the report\r\n" * 60 + b"\f") * 5)
        for name in ("report.pdf", "page.png"):
            with self.subTest(name=name):
                output = os.path.join(self.dir, name)
                with open(output, "wb") as f:
                    f.write(b"an earlier output")
                result = self.run_limited(PRINT_BINARY, source, "-o", output)
                self.assertEqual(result.returncode, 2, result.stderr)
                self.assertRegex(result.stderr, r"^karvello-print: cannot write .*: File too large\n$")
                self.assertEqual(file_bytes(output), b"an earlier output")
                self.assertEqual([entry for entry in os.listdir(self.dir) if entry.startswith(".")], [])

    def test_a_subcommand_whose_reader_leaves_ends_by_sigpipe(self):
        # Its warnings about the heavier charges go to standard error, left out here.
        ladder = subprocess.Popen([BINARY, "ladder", *WORKED_LOAD, "--charges", "30:60:0.01"],
                                  stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, stdin=subprocess.DEVNULL)
        ladder.stdout.read(10)
        ladder.stdout.close()
        self.assertEqual(ladder.wait(timeout=30), -signal.SIGPIPE)


if __name__ == "__main__":
    unittest.main()
