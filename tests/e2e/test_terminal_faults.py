"""End to end: what the real terminal can do to a running Karvello. Every fatal signal,
the pane closed under it, a resize below 80 x 24 and back, a write from another program
and Ctrl+L, a stop and a continue, from the keyboard or from outside; each time the
terminal settings come back as they were."""

import os
import signal
import subprocess
import unittest

from karvello_tmux import FOREGROUND_JOB, WORKED_LOAD, Session, cpu_ticks, enter_fields, process_state

TITLE_ROW = " KARVELLO V 3.1             Load Calc.   Conversions   Tables   Print   Quit    "


def open_entry(k, typed="30-06 Spr"):
    """The cartridge form with part of the name typed and not yet entered."""
    k.wait_for_text("MENU MODE")
    k.type("L")
    k.wait_for_text("CARTRIDGE NAME:")
    k.type(typed)
    k.wait_for_text("CARTRIDGE NAME: " + typed)


def assert_last_screen_stays(test, k, screen):
    """The last screen stays in the terminal, one line higher when the shell reports the
    signal (\"Terminated\") below it."""
    shown, last = k.text().split("\n"), screen.split("\n")
    test.assertIn(shown[:22], (last[:22], last[1:23]), "the last screen stays in the terminal")


# Every signal whose default action ends a program, but SIGPIPE, which Karvello ignores.
FATAL_SIGNALS = (signal.SIGQUIT, signal.SIGUSR1, signal.SIGUSR2, signal.SIGALRM, signal.SIGVTALRM,
                 signal.SIGXCPU, signal.SIGPROF, signal.SIGTERM, signal.SIGHUP, signal.SIGINT, signal.SIGRTMIN)


class TerminationSignals(unittest.TestCase):
    def test_every_fatal_signal_hands_the_terminal_back_and_ends_by_that_signal(self):
        for signal_number in FATAL_SIGNALS:
            with self.subTest(signal=signal.Signals(signal_number).name), Session() as k:
                open_entry(k)
                k.settle()
                screen = k.text()
                os.kill(k.program_pid(), signal_number)
                self.assertEqual(k.wait_exit(), 128 + signal_number)
                self.assertTrue(k.terminal_restored(), "stty -g differs after the run")
                assert_last_screen_stays(self, k, screen)

    @unittest.skipIf("ASAN_OPTIONS" in os.environ, "the sanitizers' own handlers report a crash; the build leaves ours out")
    def test_a_crash_restores_the_terminal_and_ends_as_the_crash_would(self):
        for signal_number in (signal.SIGSEGV, signal.SIGABRT, signal.SIGBUS, signal.SIGFPE):
            with self.subTest(signal=signal.Signals(signal_number).name), Session() as k:
                open_entry(k)
                k.settle()
                os.kill(k.program_pid(), signal_number)
                self.assertEqual(k.wait_exit(), 128 + signal_number)
                self.assertTrue(k.terminal_restored(), "stty -g differs after the crash")
                self.assertFalse(k.alternate_screen())

    def test_sigpipe_is_ignored(self):
        with Session() as k:
            open_entry(k)
            os.kill(k.program_pid(), signal.SIGPIPE)
            k.type("field")
            k.wait_for_text("CARTRIDGE NAME: 30-06 Sprfield")
            self.assertFalse(k.exited())

    def test_signals_at_the_menu_and_inside_an_entry_end_cleanly(self):
        for place in ("menu", "entry"):
            for signal_number in (signal.SIGTERM, signal.SIGHUP, signal.SIGINT):
                with self.subTest(place=place, signal=signal_number.name), Session() as k:
                    if place == "menu":
                        k.wait_for_text("MENU MODE")
                    else:
                        open_entry(k)
                    k.settle()
                    screen = k.text()
                    os.kill(k.program_pid(), signal_number)
                    self.assertEqual(k.wait_exit(), 128 + signal_number)
                    self.assertTrue(k.terminal_restored())
                    assert_last_screen_stays(self, k, screen)


class PaneClosed(unittest.TestCase):
    def test_closing_the_pane_leaves_no_process_behind(self):
        # With setsid the program is outside the terminal's session: no SIGHUP reaches it,
        # only the hang-up of its input.
        cases = (("menu, kill-pane", (), "kill-pane"),
                 ("entry, kill-window", (), "kill-window"),
                 ("entry, own session, kill-pane", ("setsid",), "kill-pane"))
        for name, launcher, command in cases:
            with self.subTest(name), Session(launcher=launcher) as k:
                if "entry" in name:
                    open_entry(k)
                else:
                    k.wait_for_text("MENU MODE")
                pid = k.program_pid()
                k._tmux(command, check=False)
                try:
                    k.wait_for(lambda: process_state(pid) in (None, "Z"))
                except AssertionError:
                    self.fail(f"karvello {pid} still {process_state(pid)} after the pane closed, "
                              f"{cpu_ticks(pid)} CPU ticks used")


class Resize(unittest.TestCase):
    def test_too_small_in_the_middle_of_an_entry_and_back(self):
        with Session() as k:
            open_entry(k, "30-06 Springfield")
            k.press("Enter")
            k.type("2.01")
            k.wait_for_text("CASE LENGTH: 2.01")
            k.settle()
            before = k.screen_state()
            k.resize(40, 10)
            k.wait_for_text("Karvello needs at least 80 x 24")
            k.resize(80, 25)
            k.wait_for(lambda: k.screen_state() == before)
            # A key typed while the notice shows is not acted on: the screen cannot be seen.
            k.resize(40, 10)
            k.wait_for_text("Karvello needs at least 80 x 24")
            k.type("9")
            k.settle()
            k.resize(80, 25)
            k.wait_for(lambda: k.screen_state() == before)
            k.type("5")
            k.wait_for_text("CASE LENGTH: 2.015")
            k.press("Enter")
            enter_fields(k, WORKED_LOAD[2:])
            k.wait_for_text("Is All Information Correct (Y/N)")
            k.type("y")
            k.wait_for_text("CHAMBER PRESSURE: 44199.6 C.U.P.")
            self.assertIn("CHARGE WEIGHT: 42.5 grains", k.text())
            self.assertIn("VELOCITY: 2553.1 ft. per sec.", k.text())
            k.type("m")
            k.wait_for_text("MENU MODE")
            k.type("q")
            self.assertEqual(k.wait_exit(), 0)
            self.assertTrue(k.terminal_restored())

    def test_too_small_at_the_menu_and_back(self):
        with Session() as k:
            k.wait_for_text("MENU MODE")
            k.resize(40, 10)
            k.wait_for_text("Karvello needs at least 80 x 24")
            k.resize(80, 25)
            k.wait_for_text("MENU MODE")
            k.settle()
            self.assertEqual(k.lines()[0], TITLE_ROW)
            k.type("Q")
            self.assertEqual(k.wait_exit(), 0)


class Repaint(unittest.TestCase):
    def test_ctrl_l_redraws_the_screen_after_a_write_to_the_terminal(self):
        for place in ("menu", "entry"):
            with self.subTest(place), Session() as k:
                if place == "menu":
                    k.wait_for_text("MENU MODE")
                else:
                    open_entry(k)
                k.settle()
                before = k.screen_state()
                with open(k.pane_tty(), "w") as tty:  # wall, a background job, a spooler
                    tty.write("\x1b[HBroadcast message from root\r\n\x1b[1;31mthe system goes down\x1b[m")
                k.wait_for_text("Broadcast message")
                k.press("C-l")
                k.wait_for(lambda: k.screen_state() == before)
                k.type("x")  # no key loop saw the Ctrl+L
                if place == "entry":
                    k.wait_for_text("CARTRIDGE NAME: 30-06 Sprx")
                else:
                    k.settle()
                    self.assertEqual(k.screen_state(), before)


class StopAndContinue(unittest.TestCase):
    def test_ctrl_z_stops_like_a_full_screen_program_and_fg_repaints(self):
        with Session(launcher=FOREGROUND_JOB) as k:
            open_entry(k)
            k.settle()
            before = k.screen_state()
            running_settings = k.terminal_settings()
            pid = k.program_pid()
            k.press("C-z")
            k.wait_for(lambda: process_state(pid) == "T")
            self.assertEqual(k.terminal_settings(), k.recorded_settings_before())
            with open(k.pane_tty(), "w") as tty:
                tty.write("\x1b[2J\x1b[H$ ")
            os.kill(pid, signal.SIGCONT)
            k.wait_for(lambda: k.screen_state() == before)
            self.assertEqual(k.terminal_settings(), running_settings)
            k.type("field")
            k.press("Enter")
            k.wait_for_text("Enter Empty Case Length")
            self.assertIn("CARTRIDGE NAME: 30-06 Sprfield ", k.text(), "the key reached no screen")

    def test_a_stopped_job_hands_the_terminal_back_and_redraws_on_continue(self):
        with Session(launcher=FOREGROUND_JOB) as k:
            open_entry(k)
            k.settle()
            before = k.screen_state()
            running_settings = k.terminal_settings()
            pid = k.program_pid()
            os.kill(pid, signal.SIGTSTP)
            k.wait_for(lambda: process_state(pid) == "T")
            self.assertEqual(k.terminal_settings(), k.recorded_settings_before(),
                             "while stopped the terminal has its own settings")
            with open(k.pane_tty(), "w") as tty:  # what another program might leave on the screen
                tty.write("\x1b[2J\x1b[Hsomething else was here\n")
            os.kill(pid, signal.SIGCONT)
            k.wait_for(lambda: k.screen_state() == before)
            self.assertFalse(k.alternate_screen())
            self.assertEqual(k.terminal_settings(), running_settings)
            k.type("field")
            k.press("Enter")
            k.wait_for_text("Enter Empty Case Length")
            self.assertIn("CARTRIDGE NAME: 30-06 Sprfield", k.text())
            k.type("m")
            k.press("Enter")
            k.wait_for_text("MENU MODE")
            k.type("q")
            self.assertEqual(k.wait_exit(), 0)
            self.assertTrue(k.terminal_restored())
            self.assertIn("MENU MODE", k.text(), "the last screen is the normal one")

    def test_a_sigstop_from_outside_then_sigcont_takes_the_terminal_back(self):
        # While the program is stopped, something resets the terminal to line mode and
        # writes on it, as a shell does when it takes the terminal back.
        with Session(launcher=FOREGROUND_JOB) as k:
            open_entry(k)
            k.settle()
            before = k.screen_state()
            running_settings = k.terminal_settings()
            pid = k.program_pid()
            os.kill(pid, signal.SIGSTOP)
            k.wait_for(lambda: process_state(pid) == "T")
            with open(k.pane_tty(), "w") as tty:
                subprocess.run(["stty", "sane"], stdin=tty, check=True)
                tty.write("\x1b[2J\x1b[H$ \x1b[?25h")
            os.kill(pid, signal.SIGCONT)
            k.wait_for(lambda: k.screen_state() == before)
            self.assertEqual(k.terminal_settings(), running_settings)
            k.type("field")
            k.press("Enter")
            k.wait_for_text("Enter Empty Case Length")
            self.assertIn("CARTRIDGE NAME: 30-06 Sprfield", k.text())

    def test_a_stop_refused_by_the_kernel_leaves_the_program_as_it_was(self):
        # The wrapper's process group is orphaned, as under a shell without job control.
        with Session() as k:
            open_entry(k)
            k.settle()
            before = k.text()
            os.kill(k.program_pid(), signal.SIGTSTP)
            k.type("field")
            k.wait_for_text("CARTRIDGE NAME: 30-06 Sprfield")
            self.assertFalse(k.alternate_screen())
            k.press("BSpace", "BSpace", "BSpace", "BSpace", "BSpace")
            k.wait_for(lambda: k.text() == before)


if __name__ == "__main__":
    unittest.main()
