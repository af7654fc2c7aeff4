"""End to end: printer destinations that fail or stall. Each fault shows the error
screen, Retry brings the main menu back, no spooler is left running, and what was sent
before the fault is where it went. A stalled printer never holds the program: the
termination signals and a closed pane still end it, and Ctrl+C gives the printout up."""

import os
import re
import shutil
import signal
import stat
import subprocess
import tempfile
import time
import unittest

from karvello_tmux import BINARY, WORKED_LOAD, Session, enter_fields, process_state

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


def job_processes(group):
    """The processes of a spooler job, which runs in a process group of its own."""
    found = subprocess.run(["pgrep", "-g", str(group)], capture_output=True, text=True).stdout.split()
    return [int(pid) for pid in found if process_state(int(pid)) not in (None, "Z")]


def start_job(k):
    """Waits for the spooler job of the printout now starting; returns its process group."""
    pid = k.program_pid()
    k.wait_for(lambda: spooler_children(k, pid) != [])
    return int(spooler_children(k, pid)[0])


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

    def test_a_spooler_that_leaves_bytes_of_a_small_printout_unread(self):
        # The printout fits in the pipe, so no write fails: only the bytes left unread tell.
        for name, printout in (("the report", "report"), ("three labels", "labels")):
            with self.subTest(name):
                self.run_fault(lambda d: "|head -c 10 > out", printout)
                self.assertEqual(len(self.file("out")), 10)

    def test_named_pipes_without_a_reader_or_whose_reader_leaves(self):
        fifo = os.path.join(self.dir, "printer")
        os.mkfifo(fifo)
        with self.subTest("no reader: not ready at once"):
            self.run_fault(lambda d: fifo, "labels")
        with self.subTest("the reader leaves within the printout: a broken pipe"):
            reader = subprocess.Popen(f"head -c 1000 < {fifo} > {self.dir}/out", shell=True)
            self.run_fault(lambda d: fifo, "labels", count=MANY_LABELS)
            reader.wait()
            self.assertEqual(self.file("out"), (ONE_LABEL * MANY_LABELS)[:1000])
        with self.subTest("the reader leaves between printouts"), \
                Session(env={"KARVELLO_PRINTER": fifo}, cwd=self.dir) as k:
            with open(os.path.join(self.dir, "first"), "wb") as first:
                reader = subprocess.Popen(["cat", fifo], stdout=first)
                print_labels(k, 1)
                k.wait_for_text("MENU MODE")
                reader.wait(timeout=5)  # cat sees the end of the printout and leaves
            self.assertEqual(self.file("first"), ONE_LABEL)
            print_labels(k, 1)
            k.wait_for_text(ERROR_TEXT)
            k.type("r")
            k.wait_for_text("MENU MODE")
            with open(os.path.join(self.dir, "third"), "wb") as third:
                reader = subprocess.Popen(["cat", fifo], stdout=third)
                print_labels(k, 1)
                reader.wait(timeout=5)
            self.assertEqual(self.file("third"), ONE_LABEL, "with a reader again, printing works again")
            k.type("q")
            self.assertEqual(k.wait_exit(), 0)
            self.assertTrue(k.terminal_restored())

    def test_a_printer_file_moved_or_removed_between_printouts_is_created_afresh(self):
        for name, change in (("moved", lambda p: os.rename(p, p + ".old")), ("removed", os.remove)):
            with self.subTest(name), Session(cwd=self.dir) as k:
                print_labels(k, 1)
                k.wait_for(lambda: k.printed() == ONE_LABEL)
                change(k.printer)
                print_labels(k, 2)
                k.wait_for_text("MENU MODE")
                k.wait_for(lambda: k.printed() == ONE_LABEL * 2)
                if name == "moved":
                    with open(k.printer + ".old", "rb") as old:
                        self.assertEqual(old.read(), ONE_LABEL, "the moved file got nothing more")
                k.type("q")
                self.assertEqual(k.wait_exit(), 0)

    def test_a_stalled_spooler_never_holds_the_program(self):
        # Each way the program can be told to end, while a job takes the printout and
        # does not finish. The pane closed under a program in its own session (setsid)
        # sends no SIGHUP: only its input hangs up.
        cases = (("SIGTERM", "|sleep 30", (), signal.SIGTERM),
                 ("SIGHUP", "|cat >/dev/null; exec sleep 600", (), signal.SIGHUP),
                 ("SIGINT", "|sleep 30", (), signal.SIGINT),
                 ("SIGTERM, a job that ignores it", "|trap '' TERM; sleep 30", (), signal.SIGTERM),
                 ("pane closed", "|sleep 30", (), "kill-pane"),
                 ("pane closed, own session", "|sleep 30", ("setsid",), "kill-pane"))
        for name, spooler, launcher, ending in cases:
            with self.subTest(name), Session(env={"KARVELLO_PRINTER": spooler}, launcher=launcher) as k:
                print_report(k)
                group = start_job(k)
                k.settle()
                screen = k.screen_state()
                time.sleep(0.5)
                self.assertEqual(k.screen_state(), screen, "the screen stays as it is while the job runs")
                pid = k.program_pid()
                if ending == "kill-pane":
                    k.kill_pane()
                else:
                    os.kill(pid, ending)
                    self.assertEqual(k.wait_exit(), 128 + ending)
                    self.assertTrue(k.terminal_restored())
                k.wait_for(lambda: process_state(pid) in (None, "Z"))
                # SIGTERM at once, SIGKILL 2 s later for a job that ignores it.
                k.wait_for(lambda: job_processes(group) == [], timeout=5)

    def test_ctrl_c_gives_up_a_printout_that_has_run_ten_seconds(self):
        with Session(env={"KARVELLO_PRINTER": "|cat >/dev/null; exec sleep 600"}) as k:
            print_report(k)
            started = time.monotonic()
            group = start_job(k)
            time.sleep(1)
            k.press("C-c")
            time.sleep(0.5)
            self.assertNotIn(ERROR_TEXT, k.text(), "Ctrl+C does nothing before 10 s")
            self.assertNotEqual(job_processes(group), [])
            time.sleep(max(0.0, started + 10.3 - time.monotonic()))
            k.press("C-c")
            k.wait_for_text(ERROR_TEXT)
            k.wait_for(lambda: job_processes(group) == [])
            k.type("r")
            k.wait_for_text("MENU MODE")
            k.type("q")
            self.assertEqual(k.wait_exit(), 0)
            self.assertTrue(k.terminal_restored())

    def test_keys_typed_while_a_spooler_works_are_kept(self):
        with Session(env={"KARVELLO_PRINTER": "|cat >/dev/null; sleep 1"}) as k:
            print_report(k)
            start_job(k)
            k.type("m")  # the report screen's M, read once the job has ended
            k.wait_for_text("MENU MODE")
            k.type("q")
            self.assertEqual(k.wait_exit(), 0)


class BadDestinations(unittest.TestCase):
    def test_are_refused_at_start_with_one_line(self):
        # Refused before the terminal is looked at: there is none here.
        cases = ((["--printer", "|"], {}),
                 (["--printer=|  "], {}),
                 (["--printer", ""], {}),
                 ([], {"KARVELLO_PRINTER": "|"}))
        for arguments, environment in cases:
            with self.subTest(arguments=arguments, environment=environment):
                run = subprocess.run([BINARY, *arguments], env={**os.environ, **environment},
                                     stdin=subprocess.DEVNULL, capture_output=True, text=True, timeout=5)
                self.assertEqual(run.returncode, 2)
                self.assertEqual(run.stdout, "")
                self.assertEqual(run.stderr.count("\n"), 1, run.stderr)
                self.assertRegex(run.stderr, r"^karvello: (option --printer|KARVELLO_PRINTER): ")


if __name__ == "__main__":
    unittest.main()
