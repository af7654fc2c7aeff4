"""Drives build/karvello inside a real terminal emulator (tmux) for end-to-end tests.

Each Session runs on its own tmux server socket, in an 80 x 25 pane, under a small
shell wrapper that records the terminal settings before and after the run and the
exit status. The screen is read back with capture-pane, colours included, and turned
into DOS colour numbers so tests can compare it with what the program should draw.
"""

import os
import re
import shlex
import shutil
import subprocess
import sys
import tempfile
import time
import uuid

# Launcher that runs the program as the foreground job of a job-control shell: its own
# process group, owning the terminal, with a parent in another group of the session, so
# SIGTSTP really stops it (the wrapper's own group is orphaned, where stops are refused).
FOREGROUND_JOB = (sys.executable, "-c",
                  "import os, signal, sys\n"
                  "signal.signal(signal.SIGTTOU, signal.SIG_IGN)\n"
                  "os.setpgid(0, 0)\n"
                  "os.tcsetpgrp(0, os.getpgrp())\n"
                  "signal.signal(signal.SIGTTOU, signal.SIG_DFL)\n"
                  "os.execv(sys.argv[1], sys.argv[1:])")

BINARY = os.environ.get("KARVELLO_BINARY", os.path.join(os.path.dirname(__file__), "../../build/karvello"))

# ANSI colour index (as tmux reports it) to DOS colour number: DOS has blue at 1, red at 4.
_ANSI_TO_DOS = {0: 0, 4: 1, 2: 2, 6: 3, 1: 4, 5: 5, 3: 6, 7: 7}


def _dos(ansi):
    return _ANSI_TO_DOS[ansi % 8] + (8 if ansi >= 8 else 0)


class Cell:
    __slots__ = ("char", "fg", "bg", "bold", "reverse")

    def __init__(self, char, fg, bg, bold, reverse):
        self.char, self.fg, self.bg, self.bold, self.reverse = char, fg, bg, bold, reverse

    def __repr__(self):
        return f"{self.char!r}{self.fg}/{self.bg}"


def parse_capture(text, columns=80):
    """capture-pane -e output to rows of Cells (DOS colours; None for the default)."""
    rows = []
    fg = bg = None  # tmux only writes changes, so attributes carry over from row to row
    bold = reverse = False
    for line in text.split("\n"):
        row = []
        for token in re.findall(r"\x1b\[[0-9;]*m|.", line):
            if not token.startswith("\x1b["):
                row.append(Cell(token, fg, bg, bold, reverse))
                continue
            codes = [int(c) if c else 0 for c in token[2:-1].split(";")]
            i = 0
            while i < len(codes):
                c = codes[i]
                if c == 0:
                    fg = bg = None
                    bold = reverse = False
                elif c == 1:
                    bold = True
                elif c == 22:
                    bold = False
                elif c == 7:
                    reverse = True
                elif c == 27:
                    reverse = False
                elif 30 <= c <= 37:
                    fg = _dos(c - 30)
                elif 90 <= c <= 97:
                    fg = _dos(c - 90 + 8)
                elif 40 <= c <= 47:
                    bg = _dos(c - 40)
                elif 100 <= c <= 107:
                    bg = _dos(c - 100 + 8)
                elif c == 39:
                    fg = None
                elif c == 49:
                    bg = None
                elif c in (38, 48) and i + 2 < len(codes) and codes[i + 1] == 5:
                    value = _dos(codes[i + 2]) if codes[i + 2] < 16 else codes[i + 2]
                    if c == 38:
                        fg = value
                    else:
                        bg = value
                    i += 2
                i += 1
        while len(row) < columns:  # tmux trims trailing default blanks
            row.append(Cell(" ", fg, bg, bold, reverse))
        rows.append(row)
    return rows


class Session:
    """One run of Karvello in its own tmux server."""

    def __init__(self, args=(), env=None, width=80, height=25, cwd=None, launcher=()):
        self.dir = tempfile.mkdtemp(prefix="karvello-e2e-")
        self.socket = "karvello-" + uuid.uuid4().hex[:12]
        self.printer = os.path.join(self.dir, "printer.prn")
        wrapper = (
            f"stty -g > {self.dir}/stty-before; "
            f"{' '.join(shlex.quote(a) for a in launcher)} "
            f"{shlex.quote(os.path.abspath(BINARY))} {' '.join(shlex.quote(a) for a in args)}; "
            f"echo $? > {self.dir}/status; stty -g > {self.dir}/stty-after; exec sleep 600"
        )
        # The standard load book lives under the session's own directory, never the
        # user's (an empty KARVELLO_BOOK counts as unset).
        self.book = os.path.join(self.dir, "data", "karvello", "loadbook.sqlite3")
        environment = {"LANG": "C.UTF-8", "KARVELLO_PRINTER": self.printer,
                       "XDG_DATA_HOME": os.path.join(self.dir, "data"), "KARVELLO_BOOK": ""}
        environment.update(env or {})
        exports = " ".join(f"{k}={shlex.quote(v)}" for k, v in environment.items())
        self._tmux("-f", "/dev/null", "new-session", "-d", "-x", str(width), "-y", str(height),
                   "-c", cwd or self.dir, f"env {exports} sh -c {shlex.quote(wrapper)}")
        self.wait_for(lambda: self.alive_and_drawn())

    def _tmux(self, *args, check=True):
        return subprocess.run(["tmux", "-L", self.socket, *args], check=check,
                              capture_output=True, text=True).stdout

    def alive_and_drawn(self):
        return self.exited() or "KARVELLO" in self.text() or "Karvello needs" in self.text()

    def close(self):
        self._tmux("kill-server", check=False)
        shutil.rmtree(self.dir, ignore_errors=True)

    def __enter__(self):
        return self

    def __exit__(self, *exc):
        self.close()

    # Keys: text is typed literally, names (Enter, F1, Left, C-c...) as tmux keys.
    def type(self, text):
        self._tmux("send-keys", "-l", text)

    def press(self, *names):
        self._tmux("send-keys", *names)

    def send_bytes(self, data):
        self._tmux("send-keys", "-H", *[f"{b:02x}" for b in data])

    def record_output(self):
        """From now on every byte the program writes to the pane is kept, so beeps can be counted."""
        self.output = os.path.join(self.dir, "output")
        open(self.output, "wb").close()
        self._tmux("pipe-pane", "-O", f"cat >> {shlex.quote(self.output)}")

    def bells(self):
        with open(self.output, "rb") as f:
            return f.read().count(b"\x07")

    def resize(self, width, height):
        self._tmux("resize-window", "-x", str(width), "-y", str(height))

    def pane_pid(self):
        return int(self._tmux("display", "-p", "#{pane_pid}").strip())

    def program_pid(self):
        """The running program: the wrapper shell's one child (launchers exec into it)."""
        children = subprocess.run(["pgrep", "-P", str(self.pane_pid())], capture_output=True, text=True).stdout
        return int(children.split()[0])

    def screen_state(self):
        """Characters, colours and cursor: what a user sees, to compare before and after."""
        return self._tmux("capture-pane", "-p", "-e"), self.cursor()

    def pane_tty(self):
        return self._tmux("display", "-p", "#{pane_tty}").strip()

    def terminal_settings(self):
        """The pane's terminal settings now, as stty -g prints them."""
        with open(self.pane_tty()) as tty:
            return subprocess.run(["stty", "-g"], stdin=tty, capture_output=True, text=True, check=True).stdout

    def recorded_settings_before(self):
        with open(os.path.join(self.dir, "stty-before")) as f:
            return f.read()

    # The screen.
    def text(self):
        return self._tmux("capture-pane", "-p")

    def lines(self):
        lines = self.text().split("\n")
        return [line.ljust(80) for line in lines]

    def cells(self):
        return parse_capture(self._tmux("capture-pane", "-p", "-e", "-N"))

    def cursor(self):
        x, y, visible = self._tmux("display", "-p", "#{cursor_x} #{cursor_y} #{cursor_flag}").split()
        return int(y) + 1, int(x) + 1, visible == "1"

    def alternate_screen(self):
        return self._tmux("display", "-p", "#{alternate_on}").strip() == "1"

    def wait_for(self, condition, timeout=5.0):
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            if condition():
                return True
            time.sleep(0.02)
        try:
            screen = self.text()
        except subprocess.CalledProcessError:
            screen = "(the pane is gone)"
        raise AssertionError("timed out waiting; screen:\n" + screen)

    def wait_for_text(self, needle, timeout=5.0):
        return self.wait_for(lambda: needle in self.text(), timeout)

    def settle(self, seconds=0.15):
        """Waits until the screen stops changing."""
        previous = None
        deadline = time.monotonic() + 3
        while time.monotonic() < deadline:
            time.sleep(seconds)
            current = self._tmux("capture-pane", "-p", "-e")
            if current == previous:
                return
            previous = current

    # The end of the run.
    def exited(self):
        # The wrapper writes the settings after the run, then sleeps so the pane keeps
        # showing what the program left on it.
        path = os.path.join(self.dir, "stty-after")
        return os.path.exists(path) and os.path.getsize(path) > 0

    def wait_exit(self, timeout=5.0):
        self.wait_for(self.exited, timeout)
        with open(os.path.join(self.dir, "status")) as f:
            return int(f.read().strip())

    def kill_pane(self):
        self._tmux("kill-pane", check=False)

    def terminal_restored(self):
        with open(os.path.join(self.dir, "stty-before")) as a, open(os.path.join(self.dir, "stty-after")) as b:
            return a.read() == b.read()

    def printed(self):
        if not os.path.exists(self.printer):
            return b""
        with open(self.printer, "rb") as f:
            return f.read()


def process_state(pid):
    """The kernel's state letter of a process (R running, S sleeping, T stopped, Z ended
    but not yet reaped), or None once it is gone."""
    try:
        with open(f"/proc/{pid}/stat") as f:
            return f.read().rsplit(")", 1)[1].split()[0]
    except FileNotFoundError:
        return None


def cpu_ticks(pid):
    """User plus system CPU time of a process in clock ticks, or None once it is gone."""
    try:
        with open(f"/proc/{pid}/stat") as f:
            fields = f.read().rsplit(")", 1)[1].split()
        return int(fields[11]) + int(fields[12])
    except FileNotFoundError:
        return None


# The twelve entries of the cartridge form for a .30-06 load whose estimate is known:
# 42.5 grains, 44199.6 CUP, 2553.1 feet per second.
WORKED_LOAD = ("30-06 Springfield", "2.015", "56", "1.2", ".17", ".21", ".308", "165", "2.8", "24", "52000",
               "CCI 200")


def enter_fields(session, fields):
    """Types each entry followed by Enter (keys wait in the terminal until read)."""
    for field in fields:
        session.type(field)
        session.press("Enter")
