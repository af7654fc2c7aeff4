"""End to end: hostile bytes. Escape sequences and control bytes pasted into an entry
never reach the terminal or a stored text, and the same bytes in a printer stream do
not upset karvello-print."""

import os
import re
import shutil
import subprocess
import tempfile
import unittest

from karvello_tmux import WORKED_LOAD, Session, enter_fields

PRINT_BINARY = os.environ.get("KARVELLO_PRINT_BINARY",
                              os.path.join(os.path.dirname(__file__), "../../build/karvello-print"))

# Sequences a terminal would act on: colours, clear screen, cursor home, window title
# (OSC), the alternate screen, a full reset, and a C1 CSI written as UTF-8.
ESCAPE_PASTE = "A\x1b[31mB\x1b[2J\x1b[HC\x1b]0;pwned\x07D\x1b[?1049h\x1bcE\u009b31mF\x1b[5n"
# Every C0 control but Ctrl+C (which ends the program) and Enter (which ends the entry),
# DEL, and invalid UTF-8: a stray byte, a bad continuation, a lone continuation, an
# encoded surrogate, an overlong slash; then a character beyond code page 437.
CONTROL_PASTE = (bytes(b for b in range(32) if b not in (3, 13)) + b"\x7fG\xff\xc3\x28\x80\xed\xa0\x80\xc0\xafH"
                 + "\U0001F600I".encode())


def pane_title(k):
    return k._tmux("display", "-p", "#{pane_title}")


class HostilePaste(unittest.TestCase):
    def paste_into_field(self, k, row, column, paste):
        """Pastes into the entry at 0-based row and column, then types Z; checks that only
        the field changed and that the terminal took no command; returns the field text."""
        k.settle()
        title = pane_title(k)
        before = k.screen_state()[0].split("\n")
        paste()
        k.type("Z")  # the program still answers once the paste is through
        k.wait_for(lambda: k.lines()[row][column:column + 18].rstrip().endswith("Z"))
        k.settle()
        after = k.screen_state()[0].split("\n")
        self.assertEqual(after[:row] + after[row + 1:], before[:row] + before[row + 1:])
        self.assertEqual(pane_title(k), title)
        self.assertFalse(k.alternate_screen())
        self.assertEqual(k.cursor()[0], row + 1)
        self.assertTrue(k.cursor()[2])
        for cell in k.cells()[row][1:79]:
            self.assertEqual(cell.bg, 7, cell)
            self.assertIn(cell.fg, (0, 1, 4), cell)
        return k.lines()[row][column:column + 18].rstrip()

    def test_pasted_escape_sequences_and_control_bytes_stay_out_of_the_terminal_and_the_text(self):
        with Session() as k:
            k.wait_for_text("MENU MODE")
            k.type("l")
            k.wait_for_text("CARTRIDGE NAME:")
            name = self.paste_into_field(k, 5, 19, lambda: k.type(ESCAPE_PASTE))
            k.press("Enter")
            enter_fields(k, WORKED_LOAD[1:11])
            k.wait_for_text("Enter Primer To Be Used")
            primer = self.paste_into_field(k, 15, 60, lambda: k.send_bytes(CONTROL_PASTE))
            k.press("Enter")
            k.wait_for_text("Is All Information Correct (Y/N)")
            k.type("y")
            k.wait_for_text("CHAMBER PRESSURE: 44199.6 C.U.P.")
            self.assertIn("DATA FOR " + name, k.text())
            k.type("r")
            k.wait_for(lambda: b"Thank you" in k.printed())
            printed = k.printed()
            for shown, pattern in ((name, rb"\x0e(.*)\r\n"), (primer, rb"Primer Selected: (.*)\r\n")):
                stored = re.search(pattern, printed).group(1)
                self.assertEqual(stored.decode("cp437"), shown)
                self.assertFalse(any(byte < 32 or byte == 127 for byte in stored), stored)
            k.type("m")
            k.wait_for_text("MENU MODE")
            k.type("q")
            self.assertEqual(k.wait_exit(), 0)
            self.assertTrue(k.terminal_restored())

    def test_ctrl_c_in_a_paste_breaks_off_and_ends_cleanly(self):
        with Session() as k:
            k.wait_for_text("MENU MODE")
            k.type("l")
            k.wait_for_text("CARTRIDGE NAME:")
            k.send_bytes(b"ab\x03cd")  # the c after the break is the key that ends the program
            self.assertEqual(k.wait_exit(), 0)
            self.assertIn("*Break*", k.text())
            self.assertTrue(k.terminal_restored())


class HostilePrinterStream(unittest.TestCase):
    def render(self, stream):
        directory = tempfile.mkdtemp(prefix="karvello-render-")
        self.addCleanup(shutil.rmtree, directory, True)
        source, output = os.path.join(directory, "in.prn"), os.path.join(directory, "out.pdf")
        with open(source, "wb") as f:
            f.write(stream)
        result = subprocess.run([PRINT_BINARY, source, "-o", output], capture_output=True, timeout=60)
        self.assertEqual(result.returncode, 0, result.stderr)
        with open(output, "rb") as f:
            pdf = f.read()
        self.assertTrue(pdf.startswith(b"%PDF-"))
        self.assertIn(b"%%EOF", pdf[-32:])

    def test_hostile_bytes_in_the_stream_still_give_a_pdf(self):
        label = (b"\x1bG\r\n\x0e30-06\r\n165 grain  Sierra  SPBT\r\n42.5 grains of IMR 4320\r\n"
                 b"Date Loaded:  12/23/26\r\n\x1bH\r\n")
        cases = {
            "every byte value": bytes(range(256)) * 4,
            "the pasted escapes and controls": ESCAPE_PASTE.encode() + CONTROL_PASTE,
            "a label, then the hostile bytes": label + ESCAPE_PASTE.encode() + CONTROL_PASTE + label,
            "a command cut off by the end": label + b"\x1b",
            "a bit image longer than the stream": label + b"\x1b*\x27\xff\xff" + b"\xaa" * 100,
            "a line that never ends": b"x" * 100000,
            "backspaces, form feeds and SO without text": b"\x08" * 1000 + b"\x0c" * 500 + b"\x0e" * 1000,
            "ESC @ and unknown commands in a row": b"\x1b@\x1b\x00\x1b\xff\x1bW1\x1bQ\x1b" * 200,
        }
        for name, stream in cases.items():
            with self.subTest(name):
                self.render(stream)


if __name__ == "__main__":
    unittest.main()
