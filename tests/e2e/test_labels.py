"""End to end: a run of box labels typed and printed from a real terminal."""

import unittest

from karvello_tmux import Session

LABEL = ["30-06 Springfield", "165", "Sierra", "SPBT", "52.4", "IMR 4320", "06/15/24"]


class BoxLabels(unittest.TestCase):
    def test_three_labels_reach_the_printer_file(self):
        with Session() as k:
            k.wait_for_text("MENU MODE")
            k.type("p")
            k.wait_for_text("Enter Cartridge Name.")
            for text in LABEL:
                k.type(text)
                k.press("Enter")
            k.wait_for_text("Is All The Above Information Correct (Y/N)")
            self.assertIn("165 grain", k.text())
            self.assertIn("52.4 grains", k.text())
            k.type("y")
            k.wait_for_text("How Many Labels To Print:")
            k.type("3")
            k.press("Enter")
            k.wait_for_text("ALIGN LABELS, press any key to print.")
            self.assertEqual(k.printed(), b"")
            k.press("Escape")
            k.wait_for_text("MENU MODE")
            label = (b"\x1bG\r\n\x0e30-06 Springfield\r\n165 grain  Sierra  SPBT\r\n"
                     b"52.4 grains of IMR 4320\r\nDate Loaded:  06/15/24\r\n\x1bH\r\n")
            self.assertEqual(k.printed(), label * 3)
            k.type("q")
            self.assertEqual(k.wait_exit(), 0)


if __name__ == "__main__":
    unittest.main()
