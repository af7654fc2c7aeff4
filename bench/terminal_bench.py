#!/usr/bin/env python3
"""Terminal benchmark: Karvello beside vim on the same pseudo-terminal harness.

Each program is started on an 80 x 25 pseudo-terminal and measured the same way:
  - time from start to the first complete screen (the end of its first output burst),
  - bytes written for that first screen, and the least that could draw it (the glyphs'
    UTF-8 bytes, one colour change per run of same-coloured cells, one cursor move per
    row), computed from the screen read back through tmux,
  - bytes and time per echoed character over 1,000 typed characters,
  - CPU used while idle for 10 s, and peak memory (VmHWM).
It prints each figure for both programs and the ratio Karvello / vim. It measures; it
does not assert. Usage: bench/terminal_bench.py [--karvello PATH] [--idle SECONDS] [--no-vim]
"""

import argparse
import fcntl
import os
import pty
import re
import select
import shutil
import signal
import struct
import subprocess
import sys
import tempfile
import termios
import time

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "tests", "e2e"))
from karvello_tmux import parse_capture  # noqa: E402

ROWS, COLUMNS = 25, 80
TYPED = 1000
QUIET = 0.15  # seconds without output that end a burst


class PtyProgram:
    def __init__(self, argv, env):
        self.pid, self.fd = pty.fork()
        if self.pid == 0:
            os.execvpe(argv[0], argv, env)
        fcntl.ioctl(self.fd, termios.TIOCSWINSZ, struct.pack("HHHH", ROWS, COLUMNS, 0, 0))
        self.started = time.perf_counter()

    def read_burst(self, first_timeout=5.0, quiet=QUIET):
        """Reads until the program has been quiet for a while; returns bytes and the
        time of the last byte."""
        data = b""
        last = None
        deadline = time.perf_counter() + first_timeout
        while True:
            wait = quiet if data else max(0.0, deadline - time.perf_counter())
            ready, _, _ = select.select([self.fd], [], [], wait)
            if not ready:
                return data, last
            try:
                chunk = os.read(self.fd, 65536)
            except OSError:
                return data, last
            if not chunk:
                return data, last
            data += chunk
            last = time.perf_counter()

    def echo(self, character):
        """Types one character and returns (bytes written in answer, seconds to the first byte)."""
        sent = time.perf_counter()
        os.write(self.fd, character.encode())
        ready, _, _ = select.select([self.fd], [], [], 2.0)
        if not ready:
            return 0, None
        first = time.perf_counter()
        data = os.read(self.fd, 65536)
        while True:
            ready, _, _ = select.select([self.fd], [], [], 0.005)
            if not ready:
                break
            data += os.read(self.fd, 65536)
        return len(data), first - sent

    def cpu_seconds(self):
        with open(f"/proc/{self.pid}/stat") as f:
            fields = f.read().rsplit(")", 1)[1].split()
        return (int(fields[11]) + int(fields[12])) / os.sysconf("SC_CLK_TCK")

    def peak_memory_kib(self):
        with open(f"/proc/{self.pid}/status") as f:
            for line in f:
                if line.startswith("VmHWM:"):
                    return int(line.split()[1])
        return 0

    def stop(self):
        try:
            os.kill(self.pid, signal.SIGKILL)
            os.waitpid(self.pid, 0)
        except OSError:
            pass
        os.close(self.fd)


def least_bytes_for_screen(argv, env, settle=0.5):
    """The least a program could send for its first screen, from the screen read back."""
    socket = f"bench-{os.getpid()}"
    exports = " ".join(f"{k}={v}" for k, v in env.items() if k in ("LANG", "TERM_PROGRAM", "HOME"))
    command = " ".join(argv)
    subprocess.run(["tmux", "-L", socket, "-f", "/dev/null", "new-session", "-d", "-x", str(COLUMNS),
                    "-y", str(ROWS), f"env {exports} {command}"], check=True)
    time.sleep(settle)
    capture = subprocess.run(["tmux", "-L", socket, "capture-pane", "-p", "-e", "-N"],
                             capture_output=True, text=True).stdout
    subprocess.run(["tmux", "-L", socket, "kill-server"], check=False)
    rows = parse_capture(capture)[:ROWS]
    total = 0
    previous = None
    for number, row in enumerate(rows, start=1):
        total += len(f"\x1b[{number};1H")
        for cell in row[:COLUMNS]:
            total += len(cell.char.encode())
            colour = (cell.fg, cell.bg, cell.bold, cell.reverse)
            if colour != previous:
                total += len(sgr(cell))
                previous = colour
    return total


def sgr(cell):
    codes = []
    if cell.fg is not None:
        codes.append(str(30 + ANSI[cell.fg % 8] + (60 if cell.fg >= 8 else 0)))
    if cell.bg is not None:
        codes.append(str(40 + ANSI[cell.bg % 8]))
    return "\x1b[" + ";".join(codes or ["0"]) + "m"


ANSI = {0: 0, 1: 4, 2: 2, 3: 6, 4: 1, 5: 5, 6: 3, 7: 7}  # DOS colour to ANSI


def measure(name, argv, enter_typing, leave_field, idle_seconds):
    env = dict(os.environ, LANG="C.UTF-8", TERM="xterm-256color")
    env.pop("NO_COLOR", None)
    program = PtyProgram(argv, env)
    first, last = program.read_burst()
    figures = {
        "first screen (ms)": (last - program.started) * 1000 if last else float("nan"),
        "first screen (bytes)": len(first),
    }
    os.write(program.fd, enter_typing.encode())
    program.read_burst()
    byte_counts, delays = [], []
    for index in range(TYPED):
        count, delay = program.echo("abcdefghij"[index % 10])
        byte_counts.append(count)
        if delay is not None:
            delays.append(delay)
        if index % 10 == 9:  # move on to a fresh field or line so the entry never fills up
            os.write(program.fd, leave_field(index // 10).encode())
            program.read_burst(quiet=0.02)
    figures["bytes per echoed character"] = sum(byte_counts) / TYPED
    figures["ms per echoed character"] = 1000 * sum(delays) / max(len(delays), 1)
    program.read_burst(quiet=0.2)
    cpu_before = program.cpu_seconds()
    time.sleep(idle_seconds)
    figures["idle CPU (% of a core)"] = 100 * (program.cpu_seconds() - cpu_before) / idle_seconds
    figures["peak memory (KiB)"] = program.peak_memory_kib()
    program.stop()
    least = least_bytes_for_screen(argv, env)
    figures["least bytes for first screen"] = least
    figures["first screen bytes / least"] = len(first) / least if least else float("nan")
    return figures


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--karvello", default=os.path.join(HERE, "..", "build", "karvello"))
    parser.add_argument("--idle", type=float, default=10.0)
    parser.add_argument("--no-vim", action="store_true")
    options = parser.parse_args()
    karvello_path = os.path.abspath(options.karvello)
    if not os.access(karvello_path, os.X_OK):
        print(f"terminal_bench: no executable at {options.karvello}", file=sys.stderr)
        return 2
    # Both programs start in a scratch directory that goes when the run ends, and vim runs
    # without a swap file (-n), so a run leaves nothing behind, however a program is ended.
    with tempfile.TemporaryDirectory(prefix="karvello-bench-") as scratch:
        os.chdir(scratch)
        # Karvello: the entry form's twelve fields; Enter moves to the next field, and at the
        # confirmation after the twelfth "n" starts the form again.
        karvello = measure("karvello", [karvello_path, "--printer", os.path.join(scratch, "bench.prn")], "L",
                           lambda field: "\rn" if field % 12 == 11 else "\r", options.idle)
        results = {"karvello": karvello}
        if not options.no_vim:
            if shutil.which("vim"):
                results["vim"] = measure("vim", ["vim", "--clean", "-n"], "i", lambda field: "\r", options.idle)
            else:
                print("terminal_bench: no vim to compare with (./karvello.sh bench installs it)", file=sys.stderr)
        os.chdir(HERE)
    print(f"{'figure':34} {'karvello':>12} {'vim':>12} {'ratio':>8}")
    for figure, value in karvello.items():
        other = results.get("vim", {}).get(figure)
        ratio = value / other if other else float("nan")
        print(f"{figure:34} {value:12.3f} {other if other is not None else float('nan'):12.3f} {ratio:8.2f}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
