"""End to end: printer destinations that fail. Each fault shows the error screen, Retry
brings the main menu back, no spooler is left running, and what was sent before the
fault is where it went."""

import os
import re
import shutil
import signal
import stat
import subprocess
import tempfile
import unittest

from karvello_tmux import WORKED_LOAD, Session, enter_fields, process_state

ERROR_TEXT = "THE PROGRAM HAS DETECTED AN INPUT ERROR !"
LABEL_FIELDS = ("30-06", "165", "Sierra", "SPBT", "42.5", "IMR 4320", "12/23/26")
ONE_LABEL = (b"\x1bG\r\n\x0e30-06\r\n165 grain  Sierra  SPBT\r\n42.5 grains of IMR 4320\r\n"
             b"Date Loaded:  12/23/26\r\n\x1bH\r\n")
# More labels than a pipe holds, so a spooler that stops reading is noticed while they go out.
MANY_LABELS = 5000
# The report up to its date and time: top margin, double strike, the name in double width.
REPORT_START = b"\r\n" * 8 + b"\x1bG\r\n" + b" " * 20 + b"\x0e30-06 Springfield\r\n\r\n\r\n"
REPORT_CLOCK = re.compile(rb"\d\d-\d\d-\d{4}\r\n\d\d:\d\d:\d\d\r\n\r\n         Ful")


def print_labels(k, count):
    k.wait_for_text("MENU MODE")
    k.type("p")
    k.wait_for_text("Enter Cartridge Name.")
    enter_fields(k, LABEL_FIELDS)
    k.wait_for_text("Is All The Above Information Correct")
    k.type("y")
    k.wait_for_text("How Many Labels To Print:")
    enter_fields(k, [str(count)])
    k.wait_for_text("ALIGN LABELS, press any key to print.")
    k.type(" ")


def print_report(k):
    k.wait_for_text("MENU MODE")
    k.type("l")
    k.wait_for_text("CARTRIDGE NAME:")
    enter_fields(k, WORKED_LOAD)
    k.wait_for_text("Is All Information Correct (Y/N)")
    k.type("y")
    k.wait_for_text("CHAMBER PRESSURE: 44199.6 C.U.P.")
    k.type("r")


def spooler_children(k, pid):
    return subprocess.run(["pgrep", "-P", str(pid)], capture_output=True, text=True).stdout.split()


def read_only_launcher():
    """Root writes to a mode 0444 file regardless; without the capabilities that let it
    override file permissions, it meets the read-only file as any user does."""
    if os.geteuid() != 0:
        return ()
    setpriv = shutil.which("setpriv")
    if setpriv is None:
        raise unittest.SkipTest("running as root and setpriv (util-linux) is missing: "
                                "a read-only file cannot stop root from writing")
    return (setpriv, "--bounding-set=-dac_override,-dac_read_search,-fowner,-linux_immutable", "--")


class PrinterFaults(unittest.TestCase):
    def run_fault(self, destination, printout, launcher=(), count=3):
        """Prints into a failing destination, checks the error screen and Retry, and
        returns the session's directory for the caller's look at what arrived."""
        with Session(env={"KARVELLO_PRINTER": destination(self.dir)}, launcher=launcher, cwd=self.dir) as k:
            if printout == "report":
                print_report(k)
            else:
                print_labels(k, count)
            k.wait_for_text(ERROR_TEXT, timeout=20)
            k.settle()
            self.assertIn("Abort, Retry", k.text())
            pid = k.program_pid()
            k.type("r")
            k.wait_for_text("MENU MODE")
            self.assertEqual(spooler_children(k, pid), [], "the spooler of the failed job is gone")
            k.type("q")
            self.assertEqual(k.wait_exit(), 0)
            self.assertTrue(k.terminal_restored())

    def setUp(self):
        self.dir = tempfile.mkdtemp(prefix="karvello-printer-")
        self.addCleanup(shutil.rmtree, self.dir, True)

    def file(self, name):
        path = os.path.join(self.dir, name)
        if not os.path.exists(path):
            return None
        with open(path, "rb") as f:
            return f.read()

    def test_a_destination_that_cannot_be_opened(self):
        for name, destination in (("missing directory", lambda d: os.path.join(d, "gone", "printer.prn")),
                                  ("a directory", lambda d: d)):
            with self.subTest(name):
                self.run_fault(destination, "labels")
        self.assertFalse(os.path.exists(os.path.join(self.dir, "gone")))

    def test_a_read_only_file_keeps_what_it_held(self):
        path = os.path.join(self.dir, "printer.prn")
        with open(path, "wb") as f:
            f.write(b"an earlier printout\r\n")
        os.chmod(path, stat.S_IRUSR | stat.S_IRGRP | stat.S_IROTH)
        self.run_fault(lambda d: path, "labels", launcher=read_only_launcher())
        self.assertEqual(self.file("printer.prn"), b"an earlier printout\r\n")

    def test_a_full_device(self):
        self.run_fault(lambda d: "/dev/full", "report")

    def test_a_disk_that_fills_up_keeps_the_lines_that_fitted(self):
        # A file size limit of 300 bytes stands for the disk: the fourth label does not fit.
        self.run_fault(lambda d: os.path.join(d, "printer.prn"), "labels",
                       launcher=("prlimit", "--fsize=300", "--"), count=10)
        self.assertEqual(self.file("printer.prn"), (ONE_LABEL * 10)[:300])

    def test_a_spooler_that_fails_after_reading(self):
        self.run_fault(lambda d: "|head -c 100 > out; exit 1", "report")
        sent = self.file("out")
        self.assertEqual(len(sent), 100)
        self.assertTrue(sent.startswith(REPORT_START), sent)
        self.assertTrue(REPORT_CLOCK.match(sent, len(REPORT_START)), sent)

    def test_spoolers_that_stop_reading_give_a_broken_pipe(self):
        cases = (("exits before reading", "|true"),
                 ("reads a little, exits with success", "|head -c 1000 > out"),
                 ("closes its input and lingers", "|exec 0<&-; exec sleep 600"))
        for name, command in cases:
            with self.subTest(name):
                self.run_fault(lambda d: command, "labels", count=MANY_LABELS)
        self.assertEqual(self.file("out"), (ONE_LABEL * 1000)[:1000])

    def test_a_termination_signal_ends_a_printout_stuck_on_a_stalled_spooler(self):
        with Session(env={"KARVELLO_PRINTER": "|exec sleep 600"}) as k:
            print_labels(k, MANY_LABELS)
            pid = k.program_pid()
            k.wait_for(lambda: spooler_children(k, pid) != [])
            spooler = int(spooler_children(k, pid)[0])
            os.kill(pid, signal.SIGTERM)
            self.assertEqual(k.wait_exit(), 128 + signal.SIGTERM)
            self.assertTrue(k.terminal_restored())
            k.wait_for(lambda: process_state(spooler) in (None, "Z"))


if __name__ == "__main__":
    unittest.main()
