"""End to end: one load calculation in a real terminal, from the entry form through the
report, an adjustment and the printed report, and back to the main menu; and loads one
after another, none showing a figure of the one before."""

import unittest

from karvello_tmux import Session

WORKED_LOAD = ["30-06 Springfield", "2.015", "56", "1.2", ".17", ".21", ".308", "165", "2.8", "24",
               "52000", "CCI 200"]

# A 45-70 with a 22-inch barrel: an expansion ratio of 14.86, outside the pressure bands.
FORTY_FIVE_SEVENTY = ["45-70 Government", "2.105", "79", ".9", "0", ".458", ".458", "405", "2.55", "22", "28000",
                      "CCI 200"]
WINCHESTER_308 = ["308 Winchester", *WORKED_LOAD[1:]]


def enter_worked_load(k):
    enter_load(k, WORKED_LOAD)


def enter_load(k, entries):
    k.type("L")
    k.wait_for_text("Enter Cartridge Name")
    for value in entries:
        k.type(value)
        k.press("Enter")
    k.wait_for_text("Is All Information Correct (Y/N)")
    k.type("y")
    k.wait_for_text("REPORT MODE:")
    k.settle()


class LoadCalculation(unittest.TestCase):
    def test_worked_load_report_adjustment_and_printout(self):
        with Session() as k:
            k.wait_for_text("MENU MODE")
            enter_worked_load(k)
            lines = k.lines()
            self.assertEqual(lines[1][1:33], "REPORT MODE:  DATA FOR 30-06 Spr")
            self.assertEqual(lines[1][53:78], "{A}djust  {Report} {M}enu")
            self.assertIn("CHARGE WEIGHT: 42.5 grains", lines[15])
            self.assertIn("LOADING DENSITY: .865 %", lines[15])
            self.assertIn("POWDER INDICATED: Similar to IMR 4320 or H-380", lines[17])
            self.assertIn("CHAMBER PRESSURE: 44199.6 C.U.P.", lines[19])
            self.assertIn("VELOCITY: 2553.1 ft. per sec.", lines[21])
            self.assertIn("MUZZLE ENERGY: 2387.9 ft.lbs.", lines[21])
            self.assertEqual(lines[4][1], "╔")
            self.assertEqual(k.cells()[15][18].fg, 4, "figures are red")

            k.type("a")
            k.wait_for_text("ENTER DESIRED CHARGE WEIGHT:")
            self.assertIn("PRESENT CHARGE WGT. IS: 42.5 grains with a load density of .865 % .", k.text())
            k.type("40")
            k.press("Enter")
            k.wait_for_text("CHARGE WEIGHT: 40.0 grains")

            k.type("r")
            k.wait_for(lambda: k.printed().count(b"\r\n") >= 67)
            k.wait_for_text("REPORT MODE:")
            report = k.printed().split(b"\r\n")
            self.assertEqual(len(report), 68, "67 lines, each ended by CR LF")
            self.assertEqual(report[8], b"\x1bG")
            self.assertEqual(report[9], b" " * 20 + b"\x0e30-06 Springfield")
            self.assertEqual(report[36], b"    Estimated Charge Weight: 40.00 grains.")
            self.assertEqual(report[51], b"\x1bH")

            k.type("m")
            k.wait_for_text("MENU MODE")
            k.type("q")
            self.assertEqual(k.wait_exit(), 0)
            self.assertTrue(k.terminal_restored())

    def test_a_pressure_outside_the_bands_is_not_estimated_whatever_came_before(self):
        not_estimated = b" Estimated Chamber Pressure: not estimated: expansion ratio outside 5 to 13"
        cases = (
            # the loads in the order entered, each with its pressure on the screen and printed
            ("308 then 45-70", ((WINCHESTER_308, "44199.6 C.U.P.", b" Estimated Chamber Pressure: 44199.6 Copper"),
                                (FORTY_FIVE_SEVENTY, "not estimated", not_estimated))),
            ("45-70 then 308", ((FORTY_FIVE_SEVENTY, "not estimated", not_estimated),
                                (WINCHESTER_308, "44199.6 C.U.P.", b" Estimated Chamber Pressure: 44199.6 Copper"))),
        )
        for name, loads in cases:
            with self.subTest(name), Session() as k:
                k.wait_for_text("MENU MODE")
                for number, (entries, shown, printed) in enumerate(loads, 1):
                    enter_load(k, entries)
                    line = k.lines()[19]
                    self.assertEqual(line[:46].rstrip(), " ║ CHAMBER PRESSURE: " + shown.ljust(24) + "│", line)
                    k.type("r")
                    k.wait_for(lambda: k.printed().count(b"\r\n") >= 67 * number)
                    k.wait_for_text("REPORT MODE:")
                    report = k.printed().split(b"\r\n")[67 * (number - 1):]
                    pressure = [line for line in report if line.startswith(b" Estimated Chamber Pressure:")][0]
                    self.assertTrue(pressure.startswith(printed), pressure)
                    k.type("m")
                    k.wait_for_text("MENU MODE")
                k.type("q")
                self.assertEqual(k.wait_exit(), 0)

    def test_blank_form_lands_on_the_error_screen_and_retry_works(self):
        with Session() as k:
            k.wait_for_text("MENU MODE")
            k.type("L")
            k.wait_for_text("Enter Cartridge Name")
            for _ in range(12):
                k.press("Enter")
            k.wait_for_text("Is All Information Correct (Y/N)")
            k.type("Y")
            k.wait_for_text("THE PROGRAM HAS DETECTED AN INPUT ERROR !")
            k.type("r")
            k.wait_for_text("MENU MODE")
            k.type("l")
            k.wait_for_text("Enter Cartridge Name")
            k.type("m")
            k.press("Enter")
            k.wait_for_text("MENU MODE")


if __name__ == "__main__":
    unittest.main()
