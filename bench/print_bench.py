#!/usr/bin/env python3
"""Printing benchmark: karvello-print beside `enscript | ps2pdf` and paps on the same text.

Each program turns the same plain text (79-column lines, --megabytes of it) into pages
and is measured the same way: wall time, CPU time of all its processes (user + system),
megabytes of text per CPU second, and peak memory (the largest of its processes, from
GNU time). karvello-print reads the text with the CR LF line ends Karvello sends, the
others with LF. The ratios are karvello-print / peer.

Then karvello-print alone on the streams that used to run it out of memory, with their
time and peak memory: 100 MB of form feeds, 4 MB and 20 MB of "x BS" overstrikes, to PDF
and PNG; and the ESC/P interpreter alone, laying out the same text without drawing it
(escp_interpreter_bench). It measures; it does not assert.

Usage: bench/print_bench.py [--karvello-print PATH] [--stream-bench PATH] [--megabytes N]
"""

import argparse
import os
import random
import shutil
import subprocess
import sys
import tempfile
import time

HERE = os.path.dirname(os.path.abspath(__file__))
TIME = "/usr/bin/time"  # GNU time (Debian package time)
WORDS = ("powder", "charge", "grains", "bullet", "case", "primer", "velocity", "30-06", "IMR", "4320",
         "Sierra", "the", "of", "and", "load", "pressure", "C.U.P.", "2553.1", "fps", "seated")


def plain_text(megabytes):
    """Lines of words up to 79 columns, the same every run."""
    rng = random.Random(14)
    lines, size = [], 0
    while size < megabytes * 1_000_000:
        line = ""
        while True:
            word = rng.choice(WORDS)
            if len(line) + len(word) + 1 > 79:
                break
            line += word + " "
        lines.append(line.rstrip())
        size += len(lines[-1]) + 1
    return "\n".join(lines) + "\n"


def run(commands, stdin_path, stdout_path, work):
    """Runs a pipeline; returns wall seconds, CPU seconds of all its processes, the
    largest peak memory in MB and whether every process succeeded. Each command runs
    under GNU time, whose own small process starts it: a process started straight from
    this script would count the script's memory in its peak."""
    processes, reports = [], []
    previous = open(stdin_path, "rb")
    started = time.perf_counter()
    for index, command in enumerate(commands):
        last = index == len(commands) - 1
        reports.append(os.path.join(work, f"time-{index}"))
        out = open(stdout_path, "wb") if last else subprocess.PIPE
        process = subprocess.Popen([TIME, "-f", "%U %S %M", "-o", reports[-1], *command], stdin=previous,
                                   stdout=out, stderr=subprocess.DEVNULL)
        previous.close()
        if last:
            out.close()
        previous = process.stdout
        processes.append(process)
    ok = all(process.wait() == 0 for process in processes)
    wall = time.perf_counter() - started
    cpu, peak = 0.0, 0
    for report in reports:
        with open(report) as f:
            user, system, kilobytes = f.read().split()[-3:]  # after any "Command exited" line
        cpu += float(user) + float(system)
        peak = max(peak, int(kilobytes))
    return wall, cpu, peak / 1024, ok


def figures(name, megabytes, result):
    wall, cpu, peak, ok = result
    rate = megabytes / cpu if cpu > 0 else float("inf")
    print(f"  {name:34} {wall:7.2f} s wall {cpu:7.2f} s CPU {rate:7.2f} MB/s {peak:8.1f} MB peak"
          + ("" if ok else "  (failed)"))
    return rate, peak


def main():
    sys.stdout.reconfigure(line_buffering=True)
    parser = argparse.ArgumentParser()
    parser.add_argument("--karvello-print", default=os.path.join(HERE, "..", "build", "karvello-print"))
    parser.add_argument("--stream-bench", default=os.path.join(HERE, "..", "build", "bench", "escp_interpreter_bench"))
    parser.add_argument("--megabytes", type=float, default=8)
    args = parser.parse_args()
    if not os.access(TIME, os.X_OK):
        sys.exit("print_bench: needs GNU time as /usr/bin/time (Debian package time)")

    work = tempfile.mkdtemp(prefix="karvello-print-bench-")
    try:
        text = plain_text(args.megabytes)
        megabytes = len(text) / 1_000_000
        text_path, stream_path = os.path.join(work, "text.txt"), os.path.join(work, "text.prn")
        with open(text_path, "w") as f:
            f.write(text)
        with open(stream_path, "w", newline="") as f:
            f.write(text.replace("\n", "\r\n"))
        pages = text.count("\n") // 66 + 1
        out = lambda name: os.path.join(work, name)  # noqa: E731

        print(f"Plain text, {megabytes:.1f} MB, {text.count(chr(10))} lines, about {pages} pages:")
        ours = figures("karvello-print -> PDF", megabytes,
                       run([[args.karvello_print, "-", "-o", "-", "--max-pages", str(pages * 2)]], stream_path,
                           out("karvello.pdf"), work))
        peers = []
        if shutil.which("enscript") and shutil.which("ps2pdf"):
            peers.append(("enscript | ps2pdf -> PDF",
                          [["enscript", "-q", "-B", "-f", "Courier10", "--media=Letter", "-p", "-"],
                           ["ps2pdf", "-", "-"]]))
        if shutil.which("paps"):
            # PostScript, the only output of Debian 12's paps (0.6); ghostscript needs
            # minutes for a few megabytes of it, so it is not turned into PDF here.
            peers.append(("paps -> PostScript", [["paps", "--paper=letter", "--font=Monospace 10"]]))
        if not peers:
            print("  (neither enscript with ps2pdf nor paps is installed: no peer to compare with)")
        for name, commands in peers:
            rate, peak = figures(name, megabytes, run(commands, text_path, out("peer.out"), work))
            print(f"  {'':34} karvello-print / peer: {ours[0] / rate:6.2f} x the throughput, "
                  f"{ours[1] / peak:6.2f} x the peak memory")

        if os.path.exists(args.stream_bench):
            result = subprocess.run([args.stream_bench, stream_path], capture_output=True, text=True, check=True)
            fields = dict(item.split("=") for item in result.stdout.split())
            cpu = float(fields["cpu_seconds"])
            print(f"  {'ESC/P interpreter alone':34} {'':16} {cpu:7.2f} s CPU {megabytes / cpu:7.1f} MB/s"
                  f"   ({fields['pages']} pages laid out, not drawn)")

        print("karvello-print on hostile streams:")
        hostile = (("100 MB of form feeds", b"\f" * 100_000_000, "pdf"),
                   ("4 MB of x BS", b"x\b" * 2_000_000, "pdf"),
                   ("4 MB of x BS", b"x\b" * 2_000_000, "png"),
                   ("20 MB of x BS", b"x\b" * 10_000_000, "pdf"))
        for name, data, kind in hostile:
            path = out("hostile.prn")
            with open(path, "wb") as f:
                f.write(data)
            figures(f"{name} -> {kind.upper()}", len(data) / 1_000_000,
                    run([[args.karvello_print, path, "-o", out("hostile." + kind)]], os.devnull, os.devnull, work))
    finally:
        shutil.rmtree(work, ignore_errors=True)


if __name__ == "__main__":
    sys.exit(main())
