"""End to end: the main screen in a real terminal, its keys, and leaving it."""

import subprocess
import unittest

from karvello_tmux import BINARY, Session

TITLE_ROW = " KARVELLO V 3.1             Load Calc.   Conversions   Tables   Print   Quit    "


class MainScreen(unittest.TestCase):
    def test_main_screen_characters_and_colours(self):
        with Session() as k:
            k.wait_for_text("MENU MODE")
            k.settle()
            lines = k.lines()
            self.assertEqual(lines[0], TITLE_ROW)
            self.assertEqual(lines[1].rstrip(), " MENU MODE:  Select from above")
            cells = k.cells()
            for column in range(16):
                self.assertEqual((cells[0][column].fg, cells[0][column].bg), (7, 4))
            for column in (28, 41, 55, 64, 72):
                self.assertEqual((cells[0][column].fg, cells[0][column].bg), (4, 3), column)
            self.assertEqual((cells[0][29].fg, cells[0][29].bg), (0, 3))
            self.assertEqual((cells[1][5].fg, cells[1][5].bg), (11, 1))
            self.assertEqual(cells[1][79].bg, 1)
            for row in range(2, 24):
                self.assertEqual(lines[row].strip(), "")
                self.assertEqual(cells[row][0].bg, 7, row)
                self.assertEqual(cells[row][79].bg, 7, row)
            self.assertFalse(k.cursor()[2], "the cursor is hidden at the menu")
            self.assertFalse(k.alternate_screen())

    def test_other_keys_change_nothing_and_q_ends_leaving_the_screen(self):
        with Session() as k:
            k.wait_for_text("MENU MODE")
            k.settle()
            before = k.text()
            k.press("F1", "Up", "Left", "Home", "x", "Enter", "Escape", "M-q")
            k.settle()
            self.assertEqual(k.text(), before)
            self.assertFalse(k.exited())
            k.type("q")
            self.assertEqual(k.wait_exit(), 0)
            self.assertTrue(k.terminal_restored())
            self.assertEqual(k.lines()[0], TITLE_ROW, "the last screen stays in the terminal")


class LargerTerminal(unittest.TestCase):
    def test_screen_stands_top_left_and_the_rest_is_border_colour(self):
        with Session(width=100, height=30) as k:
            k.wait_for_text("MENU MODE")
            k.settle()
            self.assertEqual(k.lines()[0][:80], TITLE_ROW)
            cells = k.cells()
            self.assertEqual(cells[0][79].bg, 3, "column 80 is still the menu bar")
            for row, column in ((0, 80), (0, 99), (24, 85), (25, 0), (29, 99)):
                self.assertEqual((cells[row][column].char, cells[row][column].bg), (" ", 0), (row, column))


class Fallbacks(unittest.TestCase):
    def test_locale_without_utf8_draws_frames_with_the_line_drawing_set(self):
        with Session(env={"LANG": "C", "LC_ALL": "C"}) as k:
            k.wait_for_text("MENU MODE")
            k.type("L")
            k.wait_for_text("CARTRIDGE NAME:")
            k.settle()
            # tmux reports the terminal's line-drawing characters by their ASCII codes.
            self.assertEqual(k.lines()[4][1:4], "lqq")
            self.assertEqual(k.lines()[4][45], "w")
            self.assertEqual(k.lines()[6][1], "t")
            self.assertEqual(k.lines()[5][1], "x")


class CommandLine(unittest.TestCase):
    def run_karvello(self, *args, stdin=None):
        return subprocess.run([BINARY, *args], capture_output=True, text=True, stdin=stdin, timeout=10)

    def test_help_and_version(self):
        for flag in ("-h", "--help"):
            result = self.run_karvello(flag)
            self.assertEqual(result.returncode, 0)
            self.assertIn("--printer", result.stdout)
            self.assertIn("karvello-print", result.stdout)
        for flag in ("-V", "--version"):
            result = self.run_karvello(flag)
            self.assertEqual((result.returncode, result.stdout), (0, "Karvello 3.1\n"))

    def test_help_and_version_that_cannot_be_written_fail(self):
        for flag in ("--help", "--version"):
            with self.subTest(flag), open("/dev/full", "w") as full:
                result = subprocess.run([BINARY, flag], stdout=full, stderr=subprocess.PIPE, text=True, timeout=10)
            self.assertEqual(result.returncode, 1)
            self.assertEqual(len(result.stderr.strip().splitlines()), 1)
            self.assertIn("standard output", result.stderr)

    def test_bad_use_and_no_terminal_are_one_line_errors(self):
        for args in (["--bogus"], ["--printer"]):
            result = self.run_karvello(*args)
            self.assertEqual(result.returncode, 2)
            self.assertEqual(len(result.stderr.strip().splitlines()), 1)
        result = self.run_karvello(stdin=subprocess.DEVNULL)
        self.assertEqual(result.returncode, 2)
        self.assertIn("terminal", result.stderr)
        self.assertEqual(len(result.stderr.strip().splitlines()), 1)


if __name__ == "__main__":
    unittest.main()
