"""End to end: the terminals people have. 80 x 24, the keypad in application mode, a
TERM that does not match the terminal, keys with modifiers and sequences Karvello does
not know, terminal replies, characters the locale cannot encode, and LINES/COLUMNS
left over from another size. Each table of key sequences is checked against what the
screen shows and how often the terminal beeps."""

import unittest

from karvello_tmux import WORKED_LOAD, Session, enter_fields

KEYPAD_ENTER = b"\x1bOM"
KEYPAD = {"0": b"\x1bOp", "1": b"\x1bOq", "2": b"\x1bOr", "5": b"\x1bOu", "9": b"\x1bOy",
          ".": b"\x1bOn", "+": b"\x1bOk", "-": b"\x1bOm", "*": b"\x1bOj", "/": b"\x1bOo"}

# Keys a PC does not report, as xterm, rxvt and kitty send them: one unknown key each.
UNKNOWN_KEYS = {
    "Shift+F1": b"\x1b[1;2P", "Ctrl+F2": b"\x1b[12;5~", "Alt+F3": b"\x1b[1;3R", "Shift+F3": b"\x1b[1;2R",
    "Ctrl+PgUp": b"\x1b[5;5~", "Ctrl+Up": b"\x1b[1;5A", "Alt+Left": b"\x1b[1;3D", "Shift+Tab": b"\x1b[Z",
    "F13": b"\x1b[25~", "Alt+1": b"\x1b1", "Alt+Backspace": b"\x1b\x7f", "Alt+Enter": b"\x1b\r",
    "rxvt Alt+Up": b"\x1b\x1b[A", "kitty Ctrl+a": b"\x1b[97;5u", "unknown final": b"\x1b[5w",
    "keypad 5 without Num Lock": b"\x1b[E",
}
# What a terminal sends on its own or in answer to a query: swallowed without a sound.
REPLIES = {
    "device attributes": b"\x1b[?62;c", "secondary attributes": b"\x1b[>0;276;0c",
    "cursor position": b"\x1b[12;40R", "focus": b"\x1b[I\x1b[O", "X10 mouse": b"\x1b[M !!",
    "SGR mouse": b"\x1b[<0;10;5M\x1b[<0;10;5m", "colour reply": b"\x1b]11;rgb:0000/0000/0000\x1b\\",
    "DCS reply": b"\x1bP1$r0m\x1b\\", "empty paste": b"\x1b[200~\x1b[201~",
}


def field(k, row, column, width=20):
    return k.lines()[row][column:column + width].rstrip()


def open_entry(k):
    k.wait_for_text("MENU MODE")
    k.type("L")
    k.wait_for_text("CARTRIDGE NAME:")


class EightyByTwentyFour(unittest.TestCase):
    def test_the_worked_load_from_the_menu_to_the_printed_report(self):
        with Session(height=24) as k:
            k.wait_for_text("MENU MODE")
            self.assertNotIn("Karvello needs", k.text())
            k.type("L")
            k.wait_for_text("CARTRIDGE NAME:")
            enter_fields(k, WORKED_LOAD)
            k.wait_for_text("Is All Information Correct (Y/N)")
            k.type("y")
            k.wait_for_text("CHAMBER PRESSURE: 44199.6 C.U.P.")
            lines = k.lines()
            self.assertIn("CHARGE WEIGHT: 42.5 grains", lines[15])
            self.assertIn("MUZZLE ENERGY: 2387.9 ft.lbs.", lines[21])
            self.assertEqual(k.cells()[23][0].bg, 7, "row 24 is the grey work area")
            k.type("r")
            k.wait_for(lambda: k.printed().count(b"\r\n") >= 67)
            self.assertIn(b"\x0e30-06 Springfield", k.printed())
            k.type("m")
            k.wait_for_text("MENU MODE")
            k.type("q")
            self.assertEqual(k.wait_exit(), 0)
            self.assertTrue(k.terminal_restored())

    def test_below_80_by_24_the_notice_shows_from_the_start_and_keys_only_beep(self):
        with Session(width=79, height=24) as k:
            k.record_output()
            k.wait_for_text("Karvello needs at least 80 x 24")
            k.type("q")
            k.wait_for(lambda: k.bells() == 1)
            self.assertFalse(k.exited())
            k.resize(80, 24)
            k.wait_for_text("MENU MODE")
            k.type("q")
            self.assertEqual(k.wait_exit(), 0)

    def test_lines_and_columns_left_over_from_another_size_are_not_believed(self):
        with Session(env={"LINES": "10", "COLUMNS": "40"}) as k:
            k.wait_for_text("MENU MODE")
            k.settle()
            self.assertIn("Quit", k.lines()[0])
            k.resize(100, 30)
            k.settle()
            self.assertIn("MENU MODE", k.text())
            k.type("q")
            self.assertEqual(k.wait_exit(), 0)


class Keypad(unittest.TestCase):
    def test_application_mode_keys_act_as_their_plain_keys(self):
        with Session() as k:
            k.wait_for_text("MENU MODE")
            k.settle()
            menu = k.screen_state()
            k.send_bytes(KEYPAD["0"] + KEYPAD_ENTER + KEYPAD["-"])  # once Box Labels, Enter, M
            k.settle()
            self.assertEqual(k.screen_state(), menu)
            k.type("c")
            k.wait_for_text("CALCULATION MODE")
            k.type("m")
            k.wait_for_text("NUMBER OF METERS TO CONVERT:")
            k.send_bytes(b"".join(KEYPAD[key] for key in "+-*/"))
            k.wait_for(lambda: "CONVERT: +-*/" in k.text())
            k.press("Escape")
            k.wait_for(lambda: "CONVERT: +" not in k.text())
            k.send_bytes(b"".join(KEYPAD[key] for key in "10.5") + KEYPAD_ENTER)
            k.wait_for_text("Quit or any key for another !")
            self.assertIn("10.5 METERS EQUAL  11.5 YARDS", k.text())
            # The keypad as tmux sends it.
            k.type(" ")
            k.wait_for(lambda: "CONVERT: " in k.text() and "Quit or any" not in k.text())
            k.press("KP2", "KP0", "KPEnter")
            k.wait_for_text("20 METERS EQUAL")
            k.type("q")
            k.wait_for_text("MENU MODE")
            k.type("q")
            self.assertEqual(k.wait_exit(), 0)
            self.assertEqual(k._tmux("display", "-p", "#{keypad_flag}").strip(), "0",
                             "the keypad is back in the mode the shell had")

    def test_keypad_enter_on_the_report_is_not_a_hot_key(self):
        with Session() as k:
            open_entry(k)
            enter_fields(k, WORKED_LOAD)
            k.wait_for_text("Is All Information Correct (Y/N)")
            k.type("y")
            k.wait_for_text("REPORT MODE:")
            k.settle()
            report = k.screen_state()
            k.send_bytes(KEYPAD_ENTER + KEYPAD["0"])
            k.settle()
            self.assertEqual(k.screen_state(), report)


class MismatchedTerm(unittest.TestCase):
    def test_home_end_and_ctrl_left_whatever_term_says(self):
        for term in ("xterm-256color", "screen", "tmux-256color"):
            with self.subTest(term=term), Session(env={"TERM": term}) as k:
                open_entry(k)
                k.type("abc def")
                k.press("Home")
                k.type("X")
                k.press("End")
                k.type("Y")
                k.press("C-Left")
                k.type("Z")
                k.press("C-Right", "Left", "DC")
                k.wait_for(lambda: field(k, 5, 19) == "Xbc Zef")
                k.settle()
                self.assertEqual(field(k, 5, 19), "Xbc Zef")


class UnknownKeysAndReplies(unittest.TestCase):
    def send_each(self, k, sequences):
        for sequence in sequences.values():
            k.send_bytes(sequence)

    def test_at_the_menu_nothing_happens(self):
        with Session() as k:
            k.record_output()
            k.wait_for_text("MENU MODE")
            k.settle()
            before = k.screen_state()
            self.send_each(k, UNKNOWN_KEYS)
            self.send_each(k, REPLIES)
            k.settle()
            self.assertEqual(k.screen_state(), before)
            self.assertEqual(k.bells(), 0)
            k.type("q")
            self.assertEqual(k.wait_exit(), 0)

    def test_in_an_entry_each_unknown_key_beeps_and_replies_are_silent(self):
        with Session() as k:
            k.record_output()
            open_entry(k)
            k.type("30-06")
            k.wait_for_text("CARTRIDGE NAME: 30-06")
            k.settle()
            before = k.text(), k.cursor()
            self.send_each(k, UNKNOWN_KEYS)
            k.wait_for(lambda: k.bells() == len(UNKNOWN_KEYS))
            self.send_each(k, REPLIES)
            k.type("Z")
            k.wait_for_text("CARTRIDGE NAME: 30-06Z")
            k.press("BSpace")
            k.wait_for(lambda: (k.text(), k.cursor()) == before)
            self.assertEqual(k.bells(), len(UNKNOWN_KEYS))

    def test_on_the_report_screen_nothing_happens(self):
        with Session() as k:
            open_entry(k)
            enter_fields(k, WORKED_LOAD)
            k.wait_for_text("Is All Information Correct (Y/N)")
            k.type("y")
            k.wait_for_text("REPORT MODE:")
            k.settle()
            report = k.screen_state()
            self.send_each(k, UNKNOWN_KEYS)
            self.send_each(k, REPLIES)
            k.send_bytes(b"\x1b[1;2A")  # Shift+Up is Up, which the report does not take
            k.settle()
            self.assertEqual(k.screen_state(), report)
            self.assertEqual(k.printed(), b"")
            k.type("m")
            k.wait_for_text("MENU MODE")

    def test_any_key_at_all_ends_the_break(self):
        for name in ("Shift+Tab", "Shift+F1", "Ctrl+F2", "Alt+F3", "Ctrl+PgUp"):
            with self.subTest(name), Session() as k:
                open_entry(k)
                k.press("C-c")
                k.wait_for_text("Hit any key to return to system")
                k.send_bytes(UNKNOWN_KEYS[name])
                self.assertEqual(k.wait_exit(), 0)
                self.assertTrue(k.terminal_restored())

    def test_a_paste_is_typed(self):
        with Session() as k:
            open_entry(k)
            k._tmux("set-buffer", "30-06 Springfield")
            k._tmux("paste-buffer", "-p")  # with the bracketed-paste markers
            k.send_bytes(b"\x1b[200~ Ackley\x1b[201~")
            k.wait_for_text("CARTRIDGE NAME: 30-06 Springfield Ackley")


class CharactersTheLocaleCannotEncode(unittest.TestCase):
    def test_300_e_acute_under_lang_c_beep_and_leave_the_entry_intact(self):
        # LC_ALL too: a Python started in the C locale exports LC_CTYPE=C.UTF-8 to tmux,
        # which would otherwise win over LANG.
        with Session(env={"LANG": "C", "LC_ALL": "C"}) as k:
            k.record_output()
            open_entry(k)
            k.type("ab")
            k.type("\u00e9" * 300)
            k.type("c")
            k.wait_for_text("CARTRIDGE NAME: abc")
            k.settle()
            self.assertGreater(k.bells(), 0)
            self.assertFalse(k.exited())
            k.press("Enter")
            k.wait_for_text("Enter Empty Case Length")


if __name__ == "__main__":
    unittest.main()
