"""End to end: the three reference tables read and paged in a real terminal."""

import unittest

from karvello_tmux import Session


class ReferenceTables(unittest.TestCase):
    def test_all_three_tables_and_their_ways_out(self):
        with Session() as k:
            k.wait_for_text("MENU MODE")
            k.type("t")
            k.wait_for_text("TABLE SELECT:")
            k.type("p")
            k.wait_for_text("POWDER QUICKNESS TABLES:")
            k.settle()
            lines = k.lines()
            self.assertEqual(lines[3][3:16], "1.  Norma R-1")
            self.assertEqual(lines[8][3:11], "    700X")
            self.assertEqual(lines[18][59:80], "53.  Norma Mag. Rifle")
            self.assertEqual(lines[19][59:76], "     Powder (MRP)")
            self.assertEqual(lines[1][72:78], "{M}enu")
            k.type("q")  # only M leaves the powder table
            k.settle()
            self.assertIn("POWDER QUICKNESS TABLES:", k.text())
            k.type("M")
            k.wait_for_text("MENU MODE")

            k.type("T")
            k.wait_for_text("TABLE SELECT:")
            k.type("n")
            k.wait_for_text("17 Remington")
            for _ in range(7):  # past the last page, which stays
                k.type("n")
            k.wait_for_text("460 Weatherby Magnum")
            k.type("L")
            k.wait_for_text("375 H&H Magnum")
            k.type("q")
            k.wait_for_text("MENU MODE")

            k.type("t")
            k.wait_for_text("TABLE SELECT:")
            k.type("s")
            k.wait_for_text("PRESSURE")
            first_page = k.text()
            k.type("n")
            k.wait_for(lambda: k.text() != first_page)
            k.type("l")
            k.wait_for(lambda: k.text() == first_page)
            k.type("m")
            k.wait_for_text("MENU MODE")
            k.type("q")
            self.assertEqual(k.wait_exit(), 0)


if __name__ == "__main__":
    unittest.main()
