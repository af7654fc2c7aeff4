"""End to end: the README's command-line sessions, run as written. Each indented block
that follows a "checked: tests/e2e/test_readme.py" comment is a session: its "$ " lines
(with "> " continuation lines) run in order in one bash, in a scratch directory with a
fresh load book, and what each writes, standard error included, must be the lines the
README shows under it. The radar folder and the LOG.CSV the sessions read are the
chronograph reader's own fixtures, put where the README says they are."""

import os
import shutil
import subprocess
import tempfile
import unittest

from karvello_tmux import BINARY

HERE = os.path.dirname(os.path.abspath(__file__))
README = os.path.join(HERE, "..", "..", "README.md")
CHRONO = os.path.join(HERE, "..", "chrono", "fixtures")
MARKER = "<!-- checked: tests/e2e/test_readme.py"
PROGRAMS = {"karvello": BINARY,
            "karvello-print": os.environ.get("KARVELLO_PRINT_BINARY", os.path.join(os.path.dirname(BINARY), "karvello-print")),
            "karvello-plot": os.environ.get("KARVELLO_PLOT_BINARY", os.path.join(os.path.dirname(BINARY), "karvello-plot"))}
# The radar's drive is not mounted here: its folder is the scratch directory's media/.
MOUNT = "/media/"


class Command:
    def __init__(self, line_number, text):
        self.line_number = line_number
        self.text = text
        self.expected = []


def checked_sessions(lines):
    """The commands of every marked block, with the lines shown under each."""
    commands = []
    marked = False
    index = 0
    while index < len(lines):
        line = lines[index]
        if line.startswith(MARKER):
            marked = True
        elif marked and line.startswith("    "):
            while index < len(lines) and (lines[index].startswith("    ") or lines[index] == ""):
                text = lines[index][4:]
                if text.startswith("$ "):
                    commands.append(Command(index + 1, text[2:]))
                elif text.startswith(">") and commands and not commands[-1].expected:
                    commands[-1].text += "\n" + text[1:]
                elif commands:
                    commands[-1].expected.append(text)
                index += 1
            commands[-1].expected = "\n".join(commands[-1].expected).rstrip("\n").split("\n")
            marked = False
            continue
        elif line.strip():
            marked = False
        index += 1
    return commands


class TheReadmeSessions(unittest.TestCase):
    maxDiff = None

    def setUp(self):
        self.directory = tempfile.mkdtemp(prefix="karvello-readme-")
        self.addCleanup(shutil.rmtree, self.directory)
        bin_directory = os.path.join(self.directory, "bin")
        os.mkdir(bin_directory)
        for name, path in PROGRAMS.items():
            os.symlink(os.path.abspath(path), os.path.join(bin_directory, name))
        self.work = os.path.join(self.directory, "work")
        os.mkdir(self.work)
        shutil.copytree(os.path.join(CHRONO, "radar", "LBR"), os.path.join(self.work, "media", "radar", "LBR"))
        shutil.copy(os.path.join(CHRONO, "barrel", "LOG.CSV"), self.work)
        self.environment = {key: value for key, value in os.environ.items()
                            if key not in ("KARVELLO_UNITS", "KARVELLO_PRINTER", "NO_COLOR")}
        self.environment.update(PATH=bin_directory + os.pathsep + os.environ.get("PATH", "/usr/bin:/bin"),
                                KARVELLO_BOOK=os.path.join(self.directory, "book.sqlite3"),
                                XDG_DATA_HOME=self.directory, LC_ALL="C.UTF-8")

    def test_every_checked_command_writes_what_the_readme_shows(self):
        with open(README, encoding="utf-8") as file:
            commands = checked_sessions(file.read().split("\n"))
        self.assertTrue(commands, "no block of the README is marked " + MARKER)
        # One bash for all, so that variables, files and the book carry from one command to
        # the next; each command's output goes to a file of its own, and its status stays $?.
        script = "".join("{ %s\n} >out.%d 2>&1\n" % (command.text.replace(MOUNT, "media/"), number)
                         for number, command in enumerate(commands))
        subprocess.run(["bash", "-c", script], cwd=self.work, env=self.environment, timeout=120,
                       stdin=subprocess.DEVNULL, check=False)
        for number, command in enumerate(commands):
            with self.subTest(line=command.line_number, command=command.text):
                with open(os.path.join(self.work, "out.%d" % number), encoding="utf-8") as file:
                    written = file.read().replace(MOUNT[1:], MOUNT).rstrip("\n")
                expected = "\n".join(command.expected)
                self.assertEqual(written, expected,
                                 "README.md line %d: $ %s" % (command.line_number, command.text))


if __name__ == "__main__":
    unittest.main()
