"""End to end: calculation mode in a real terminal, through the menu, three calculators and back."""

import unittest

from karvello_tmux import Session


class CalculationMode(unittest.TestCase):
    def test_menu_calculators_and_every_way_back(self):
        with Session() as k:
            k.wait_for_text("MENU MODE")
            k.type("c")
            k.wait_for_text("CALCULATION MODE")
            k.settle()
            lines = k.lines()
            self.assertEqual(lines[2].rstrip(),
                             "       Meters   Yards   Energy   Fractions   MiLlimeters   Inches   Quit")
            cells = k.cells()
            self.assertEqual((cells[2][7].fg, cells[2][7].bg), (4, 3))
            self.assertEqual((cells[2][47].fg, cells[2][47].bg), (4, 3), "the L of MiLlimeters")
            self.assertEqual((cells[2][8].fg, cells[2][8].bg), (0, 3))

            k.type("M")
            k.wait_for_text("NUMBER OF METERS TO CONVERT:")
            k.type("100")
            k.press("Enter")
            k.wait_for_text("Quit or any key for another !")
            k.settle()
            self.assertEqual(k.lines()[7][46:75], " 100 METERS EQUAL 109.4 YARDS")
            self.assertEqual(k.cells()[7][70].fg, 4, "the yards unit text is red")
            k.type("q")
            k.wait_for_text("MENU MODE")

            k.type("c")
            k.wait_for_text("CALCULATION MODE")
            k.type("f")
            k.wait_for_text("ENTER TOP NUMBER:")
            k.type("3")
            k.press("Enter")
            k.wait_for_text("ENTER BOTTOM NUMBER:")
            k.type("8")
            k.press("Enter")
            k.wait_for_text("IS .3750")
            k.type("m")  # at the quit line M only asks for another fraction
            k.settle()
            self.assertNotIn("IS .3750", k.text())
            self.assertIn("ENTER TOP NUMBER:", k.text())
            k.type("1")
            k.press("Enter")
            k.type("0")
            k.press("Enter")
            k.wait_for_text("THE PROGRAM HAS DETECTED AN INPUT ERROR !")
            k.type("r")
            k.wait_for_text("MENU MODE")

            k.type("c")
            k.wait_for_text("CALCULATION MODE")
            k.type("e")
            k.wait_for_text("WHAT IS BULLET WEIGHT:")
            k.type("150")
            k.press("Enter")
            k.wait_for_text("WHAT IS VELOCITY:")
            k.type("2800")
            k.press("Enter")
            k.wait_for_text("FPS CREATES 2611.0 FT.LBS. ENERGY.")
            k.type("Q")
            k.wait_for_text("MENU MODE")
            k.settle()
            self.assertEqual(k.lines()[2].strip(), "", "Q leads to the main menu, not to calculation mode")
            k.type("q")
            self.assertEqual(k.wait_exit(), 0)


if __name__ == "__main__":
    unittest.main()
