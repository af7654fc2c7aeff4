"""The install: the programs of the build (karvello, and karvello-print and karvello-plot
where they were built) and their man pages land under DESTDIR and the prefix, and each man
page renders without warnings and documents every option its --help lists."""

import os
import re
import shutil
import subprocess
import tempfile
import unittest

BUILD_DIR = os.environ.get("KARVELLO_BUILD_DIR", os.path.join(os.path.dirname(__file__), "../../build"))
CMAKE = os.environ.get("KARVELLO_CMAKE", "cmake")
PROGRAMS = tuple(os.environ.get("KARVELLO_PROGRAMS", "karvello karvello-print").split())


def run(*command, **options):
    return subprocess.run(command, capture_output=True, text=True, timeout=60, **options)


class Install(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.destdir = tempfile.mkdtemp(prefix="karvello-install-")
        cls.prefix = "/opt/karvello"
        result = run(CMAKE, "--install", BUILD_DIR, "--prefix", cls.prefix,
                     env={**os.environ, "DESTDIR": cls.destdir})
        if result.returncode != 0:
            raise AssertionError("cmake --install failed:\n" + result.stdout + result.stderr)
        cls.root = cls.destdir + cls.prefix

    @classmethod
    def tearDownClass(cls):
        shutil.rmtree(cls.destdir, ignore_errors=True)

    def test_programs_and_man_pages_under_destdir_and_prefix(self):
        installed = sorted(os.path.relpath(os.path.join(folder, name), self.destdir)
                           for folder, _, names in os.walk(self.destdir) for name in names)
        self.assertEqual(installed, sorted(
            [f"opt/karvello/bin/{p}" for p in PROGRAMS] +
            [f"opt/karvello/share/man/man1/{p}.1" for p in PROGRAMS]))
        for program in PROGRAMS:
            result = run(os.path.join(self.root, "bin", program), "--version")
            self.assertEqual(result.returncode, 0, program)
            self.assertIn("3.1", result.stdout, program)

    def test_man_pages_render_cleanly_and_cover_every_option(self):
        for program in PROGRAMS:
            with self.subTest(program=program):
                page = os.path.join(self.root, "share/man/man1", program + ".1")
                rendered = run("groff", "-man", "-Tascii", "-P-cbou", "-ww", page)
                self.assertEqual(rendered.returncode, 0)
                self.assertEqual(rendered.stderr, "", "groff warnings")
                self.assertIn("EXIT STATUS", rendered.stdout)
                documented = set(re.findall(r"(?<![\w-])--?[A-Za-z][\w-]*", rendered.stdout))
                help_text = run(os.path.join(self.root, "bin", program), "--help").stdout
                # Option lines: "  -o, --output F   what it does"; the names come before the gap.
                heads = re.findall(r"^ {2}(-\S.*?)(?: {2,}|$)", help_text, re.MULTILINE)
                listed = {name for head in heads for name in re.findall(r"--?[A-Za-z][\w-]*", head)}
                self.assertGreaterEqual(len(listed), 3, help_text)
                self.assertEqual(listed - documented, set(), "options --help lists that the man page lacks")


if __name__ == "__main__":
    unittest.main()
