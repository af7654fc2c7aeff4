"""End to end: printouts from a real terminal turned into PDF pages by karvello-print,
both through the spooler pipe (one job per printout) and from the printer file."""

import os
import shutil
import subprocess
import tempfile
import unittest

from karvello_tmux import Session
from test_labels import LABEL
from test_load import enter_worked_load

PRINT_BINARY = os.environ.get("KARVELLO_PRINT_BINARY",
                              os.path.join(os.path.dirname(__file__), "../../build/karvello-print"))


def pdf_text(path):
    """The PDF's text with runs of blanks as one (pdftotext does not keep the columns)."""
    text = subprocess.run(["pdftotext", "-layout", path, "-"], capture_output=True, text=True, check=True).stdout
    return "\n".join(" ".join(line.split()) for line in text.splitlines())


def pdf_pages(path):
    info = subprocess.run(["pdfinfo", path], capture_output=True, text=True, check=True).stdout
    return int(next(line.split()[1] for line in info.splitlines() if line.startswith("Pages:")))


class PrintingToPdf(unittest.TestCase):
    def test_report_and_label_run_each_become_a_pdf_job(self):
        pdf_dir = tempfile.mkdtemp(prefix="karvello-pdf-")
        self.addCleanup(shutil.rmtree, pdf_dir, True)
        pdf = os.path.join(pdf_dir, "last.pdf")
        with Session(args=["--printer", f"|{os.path.abspath(PRINT_BINARY)} - -o {pdf}"]) as k:
            k.wait_for_text("MENU MODE")
            enter_worked_load(k)
            k.type("r")
            k.wait_for(lambda: os.path.exists(pdf) and os.path.getsize(pdf) > 0)
            k.wait_for_text("REPORT MODE:")
            self.assertEqual(pdf_pages(pdf), 1)
            text = pdf_text(pdf)
            self.assertIn("Powder Indicated: Similar to IMR 4320 or H-380", text)
            self.assertIn("Estimated Velocity: 2553.1 feet per second.", text)
            self.assertIn("Thank you, for using Karvello.", text)
            os.remove(pdf)

            k.type("m")
            k.wait_for_text("MENU MODE")
            k.type("p")
            k.wait_for_text("Enter Cartridge Name.")
            for value in LABEL:
                k.type(value)
                k.press("Enter")
            k.type("y")
            k.wait_for_text("How Many Labels To Print:")
            k.type("3")
            k.press("Enter")
            k.wait_for_text("ALIGN LABELS")
            k.type("x")
            k.wait_for(lambda: os.path.exists(pdf) and os.path.getsize(pdf) > 0)
            k.wait_for_text("MENU MODE")
            self.assertEqual(pdf_text(pdf).count("Date Loaded: 06/15/24"), 3)
            self.assertEqual(pdf_text(pdf).count("165 grain Sierra SPBT"), 3)
            k.type("q")
            self.assertEqual(k.wait_exit(), 0)

    def test_printer_file_renders_to_png_pages(self):
        with Session() as k:
            k.wait_for_text("MENU MODE")
            enter_worked_load(k)
            k.type("r")
            k.wait_for(lambda: k.printed().count(b"\r\n") >= 67)
            png = os.path.join(k.dir, "report.png")
            subprocess.run([PRINT_BINARY, k.printer, "-o", png], check=True)
            pages = sorted(name for name in os.listdir(k.dir) if name.startswith("report") and name.endswith(".png"))
            self.assertEqual(pages, ["report-1.png"])
            with open(os.path.join(k.dir, pages[0]), "rb") as f:
                self.assertEqual(f.read(8), b"\x89PNG\r\n\x1a\n")


if __name__ == "__main__":
    unittest.main()
