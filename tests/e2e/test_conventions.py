"""End to end: the conventions of a terminal program that the PC screen knows nothing of.

NO_COLOR and terminals without colours get a monochrome screen whose highlights still
stand out; a user's ESCDELAY decides how long a lone Esc waits for the rest of a key.
"""

import time
import unittest

from karvello_tmux import Session

TITLE_COLUMNS = range(0, 16)  # " KARVELLO V 3.1 "
MENU_HOT_COLUMNS = (28, 41, 55, 64, 72)  # L, C, T, P, Q
MONOCHROME_ENVIRONMENTS = ({"NO_COLOR": "1"}, {"TERM": "vt100"})


def looks(cell):
    return ("bold" if cell.bold else "") + ("+reverse" if cell.reverse else "")


class Monochrome(unittest.TestCase):
    def assert_no_colours(self, cells):
        coloured = [(r + 1, c + 1) for r, row in enumerate(cells[:25]) for c, cell in enumerate(row[:80])
                    if cell.fg is not None or cell.bg is not None]
        self.assertEqual(coloured, [], "cells with a colour")

    def assert_looks(self, cells, row, columns, expected):
        for column in columns:
            self.assertEqual(looks(cells[row][column]), expected, f"row {row + 1}, column {column + 1}")

    def test_highlights_stand_out_by_bold_and_reverse(self):
        for environment in MONOCHROME_ENVIRONMENTS:
            with self.subTest(environment=environment), Session(env=environment) as k:
                k.wait_for_text("MENU MODE")
                k.settle()
                cells = k.cells()
                self.assert_no_colours(cells)
                # Row 1: the title bold on its own, the menu bar reversed, its hot letters bold in it.
                self.assert_looks(cells, 0, TITLE_COLUMNS, "bold")
                self.assert_looks(cells, 0, (16, 27, 29, 79), "+reverse")
                self.assert_looks(cells, 0, MENU_HOT_COLUMNS, "bold+reverse")
                self.assert_looks(cells, 1, (1, 5, 79), "")
                self.assert_looks(cells, 2, (0, 79), "+reverse")
                self.assert_looks(cells, 23, (0, 79), "+reverse")

                # Row 2's hot letters (yellow on blue) are bold among plain text.
                k.type("t")
                k.wait_for_text("TABLE SELECT:")
                k.settle()
                mode_line = k.lines()[1]
                cells = k.cells()
                self.assert_no_colours(cells)
                hot = [mode_line.index(word) for word in ("Powder", "Nomenclature", "SAAMI")]
                hot.append(mode_line.index("{M}") + 1)
                self.assert_looks(cells, 1, hot, "bold")
                self.assert_looks(cells, 1, [column + 1 for column in hot] + [1], "")

                # An entry (red on the grey work area) is bold beside its blue prompt.
                k.type("m")
                k.wait_for_text("MENU MODE")
                k.type("c")
                k.wait_for_text("CALCULATION MODE")
                k.type("m")
                k.wait_for_text("NUMBER OF METERS TO CONVERT:")
                k.type("25")
                k.wait_for(lambda: "CONVERT: 25" in k.text())
                k.settle()
                row = k.lines()[7]
                entry = row.index("CONVERT: 25") + len("CONVERT: ")
                cells = k.cells()
                self.assert_no_colours(cells)
                self.assert_looks(cells, 7, (entry, entry + 1), "bold+reverse")
                self.assert_looks(cells, 7, (row.index("NUMBER"), entry - 3), "+reverse")
                k.press("Enter")
                k.type("q")
                k.wait_for_text("MENU MODE")
                k.type("q")
                self.assertEqual(k.wait_exit(), 0)
                # vt100's cursor address ends in a delay, "$<5>", for tputs to pad, not to show.
                self.assertNotIn("$<", k.text())

    def test_an_empty_no_color_keeps_the_colours(self):
        with Session(env={"NO_COLOR": ""}) as k:
            k.wait_for_text("MENU MODE")
            k.settle()
            cells = k.cells()
            self.assertEqual((cells[0][1].fg, cells[0][1].bg), (7, 4))
            self.assertEqual((cells[0][28].fg, cells[0][28].bg), (4, 3))


class EscapeDelay(unittest.TestCase):
    """Esc then x, typed apart: within the escape delay they are one key, Alt+x, which an
    entry ignores; after it they are Esc, which erases the entry, and x."""

    def field_after_escape_then_x(self, environment):
        with Session(env=environment) as k:
            k.wait_for_text("MENU MODE")
            k.type("c")
            k.wait_for_text("CALCULATION MODE")
            k.type("m")
            k.wait_for_text("NUMBER OF METERS TO CONVERT:")
            k.type("abc")
            k.wait_for(lambda: "CONVERT: abc" in k.text())
            k.press("Escape")
            time.sleep(0.5)  # far beyond Karvello's own 25 ms, far within the user's 10 s
            k.type("x")
            k.type("d")  # shows that the keys before it have been taken
            k.wait_for(lambda: "d" in self.field(k))
            k.settle()
            return self.field(k)

    @staticmethod
    def field(k):
        row = k.lines()[7]
        start = row.index("CONVERT:") + len("CONVERT: ")
        return row[start:45].rstrip()

    def test_a_users_escape_delay_is_respected(self):
        self.assertEqual(self.field_after_escape_then_x({"ESCDELAY": "10000"}), "abcd")

    def test_without_a_valid_one_a_lone_escape_is_seen_at_once(self):
        for environment in ({}, {"ESCDELAY": ""}, {"ESCDELAY": "soon"}, {"ESCDELAY": "-5"}):
            with self.subTest(environment=environment):
                self.assertEqual(self.field_after_escape_then_x(environment), "xd")


if __name__ == "__main__":
    unittest.main()
