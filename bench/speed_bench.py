#!/usr/bin/env python3
"""Start-up, the charge ladder and PNG pages, each beside its peer in one run:
'karvello estimate' beside /bin/true and 'karvello --help' beside 'dialog --version'
(least and median of many starts, taking turns); the first screen on an 80 x 25 pseudo-terminal beside
dialog's menu (least of several starts, until the screen's last byte); 10,000 ladder rows in each format beside 'seq'
writing as many lines (time, and peak memory beside that of 1,000 rows); karvello-print's PNG
pages per page. Each line ends with the goal it is held to and whether this run met it.
Scratch files go in a directory removed afterwards."""
import argparse
import os
import shutil
import statistics
import subprocess
import tempfile

from command_timing import timed, timed_beside
from terminal_bench import PtyProgram

LOAD = ["--cartridge", "308 Winchester", "--case-length", "2.015", "--bullet-length", "1.2",
        "--boattail-length", ".17", "--boattail-diameter", ".21", "--bullet-diameter", ".308",
        "--bullet-weight", "165", "--barrel-length", "24", "--primer", "CCI 200"]


def first_screen(argv, starts, cwd):
    """Least and median seconds from the start to the last byte of the first screen (the
    end of the first burst of output), and its bytes, over several starts."""
    env = dict(os.environ, LANG="C.UTF-8", TERM="xterm-256color")
    env.pop("NO_COLOR", None)
    times, size = [], 0
    for _ in range(starts):
        previous = os.getcwd()
        os.chdir(cwd)
        try:
            program = PtyProgram(argv, env)
        finally:
            os.chdir(previous)
        data, last = program.read_burst()
        program.stop()
        if last is None:
            raise SystemExit(f"no screen from {' '.join(argv)}")
        times.append(last - program.started)
        size = len(data)
    return min(times), statistics.median(times), size


# dialog's nearest to Karvello's main menu: a titled menu of six choices.
DIALOG_MENU = ["dialog", "--backtitle", "Karvello", "--title", "Main menu", "--menu", "Choose a subsystem", "20", "60",
               "6", "1", "Cartridge entry and load report", "2", "Tables", "3", "Conversions", "4", "Box labels",
               "5", "Load book", "6", "Quit"]


def show(name, ours, peer_name, peer, goal=""):
    print(f"  {name:<34} {ours[0] * 1000:7.2f} ms least {ours[1] * 1000:7.2f} median {ours[2]:6.1f} MB"
          f" | {peer_name} {peer[0] * 1000:7.2f} ms {peer[2]:6.1f} MB | ratio {ours[0] / peer[0]:5.2f}{goal}")


def goal(text, met):
    """The goal a figure is held to and whether this run meets it."""
    return f" | goal {text}: {'met' if met else 'NOT met'}"


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--karvello", required=True)
    parser.add_argument("--karvello-print")
    parser.add_argument("--runs", type=int, default=30)
    parser.add_argument("--starts", type=int, default=9, help="starts on the pseudo-terminal for each first screen")
    args = parser.parse_args()
    karvello = os.path.abspath(args.karvello)
    scratch = tempfile.mkdtemp(prefix="karvello-speed-bench-")
    try:
        print("start-up (least of several starts):")
        ours, peer = timed_beside([[karvello, "estimate", *LOAD], ["/bin/true"]], args.runs)
        show("karvello estimate", ours, "/bin/true", peer, goal("<= 1.5 x /bin/true", ours[0] <= 1.5 * peer[0]))
        if shutil.which("dialog"):
            ours, peer = timed_beside([[karvello, "--help"], ["dialog", "--version"]], args.runs)
            show("karvello --help", ours, "dialog --version", peer)
            ours = first_screen([karvello, "--printer", os.path.join(scratch, "bench.prn")], args.starts, scratch)
            peer = first_screen(DIALOG_MENU, args.starts, scratch)
            print(f"  {'first screen (80 x 25 pty)':<34} {ours[0] * 1000:7.2f} ms least {ours[1] * 1000:7.2f} median"
                  f" {ours[2]:6} B | dialog --menu {peer[0] * 1000:7.2f} ms {peer[2]:6} B | ratio {ours[0] / peer[0]:5.2f}"
                  + goal("<= dialog's", ours[0] <= peer[0]))
        # Memory flat in rows: the peak at 10,000 rows beside the peak at 1,000.
        print("ladder, 10,000 rows (and the peak memory of 1,000 rows):")
        for form, limit in (("csv", 25), ("tsv", 25), ("text", 25), ("json", 40)):
            ladder = [karvello, "ladder", *LOAD, "--format", form]
            ours, peer = timed_beside([[*ladder, "--charges", "40:49.999:0.001"], ["seq", "10000"]], 20)
            small = timed([*ladder, "--charges", "40:49.99:0.01"], 3)
            flat = ours[2] <= small[2] + 1
            show(f"karvello ladder --format {form}", ours, "seq", peer,
                 goal(f"< {limit} ms", ours[0] < limit / 1000) + f" | 1,000 rows {small[2]:5.1f} MB: "
                 + ("flat" if flat else "NOT flat"))
        if args.karvello_print:
            text = os.path.join(scratch, "pages.prn")
            with open(text, "w") as f:
                for line in range(66 * 10):
                    f.write(f"Line {line:5} of ten pages of text, as a load report fills a page: 44.5 gr 2650 ft/s\r\n")
            (least, median, peak), (true_least, _, _) = timed_beside(
                [[os.path.abspath(args.karvello_print), text, "-o", "page.png"], ["/bin/true"]], 10, scratch)
            print(f"  PNG: {least / 10 * 1000:7.2f} ms a page least, {median / 10 * 1000:7.2f} median, {peak:6.1f} MB"
                  f" (ten pages; /bin/true {true_least * 1000:.2f} ms)" + goal("< 30 ms a page", least / 10 < 0.030))
    finally:
        shutil.rmtree(scratch)


if __name__ == "__main__":
    main()
