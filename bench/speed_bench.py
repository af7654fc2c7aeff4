#!/usr/bin/env python3
"""Start-up, the charge ladder and PNG pages, each beside its peer in one run:
'karvello estimate' beside /bin/true and 'karvello --help' beside 'dialog --version'
(least and median of many starts); 10,000 ladder rows in each format beside 'seq'
writing as many lines (time and peak memory); karvello-print's PNG pages per page.
Scratch files go in a directory removed afterwards."""
import argparse
import os
import shutil
import statistics
import subprocess
import tempfile
import time

LOAD = ["--cartridge", "308 Winchester", "--case-length", "2.015", "--bullet-length", "1.2",
        "--boattail-length", ".17", "--boattail-diameter", ".21", "--bullet-diameter", ".308",
        "--bullet-weight", "165", "--barrel-length", "24", "--primer", "CCI 200"]


def timed(command, runs, cwd=None):
    times, peak = [], 0
    for _ in range(runs):
        start = time.perf_counter()
        result = subprocess.run(["/usr/bin/time", "-f", "%M", *command], cwd=cwd, stdout=subprocess.DEVNULL,
                                stderr=subprocess.PIPE, text=True)
        times.append(time.perf_counter() - start)
        peak = max(peak, int(result.stderr.strip().splitlines()[-1]) / 1024)
    return min(times), statistics.median(times), peak


def show(name, ours, peer_name, peer):
    print(f"  {name:<34} {ours[0] * 1000:7.2f} ms least {ours[1] * 1000:7.2f} median {ours[2]:6.1f} MB"
          f" | {peer_name} {peer[0] * 1000:7.2f} ms {peer[2]:6.1f} MB | ratio {ours[0] / peer[0]:5.2f}")


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--karvello", required=True)
    parser.add_argument("--karvello-print")
    parser.add_argument("--runs", type=int, default=30)
    args = parser.parse_args()
    karvello = os.path.abspath(args.karvello)
    scratch = tempfile.mkdtemp(prefix="karvello-speed-bench-")
    try:
        print("start-up (least of several starts):")
        show("karvello estimate", timed([karvello, "estimate", *LOAD], args.runs), "/bin/true",
             timed(["/bin/true"], args.runs))
        if shutil.which("dialog"):
            show("karvello --help", timed([karvello, "--help"], args.runs), "dialog --version",
                 timed(["dialog", "--version"], args.runs))
        print("ladder, 10,000 rows:")
        peer = timed(["seq", "10000"], 10)
        for form in ("csv", "tsv", "text", "json"):
            show(f"karvello ladder --format {form}",
                 timed([karvello, "ladder", *LOAD, "--charges", "40:49.999:0.001", "--format", form], 10), "seq", peer)
        if args.karvello_print:
            text = os.path.join(scratch, "pages.prn")
            with open(text, "w") as f:
                for line in range(66 * 10):
                    f.write(f"Line {line:5} of ten pages of text, as a load report fills a page: 44.5 gr 2650 ft/s\r\n")
            least, median, peak = timed([os.path.abspath(args.karvello_print), text, "-o", "page.png"], 5, scratch)
            true_least = timed(["/bin/true"], 5)[0]
            print(f"  PNG: {least / 10 * 1000:7.2f} ms a page least, {median / 10 * 1000:7.2f} median, {peak:6.1f} MB"
                  f" (ten pages; /bin/true {true_least * 1000:.2f} ms)")
    finally:
        shutil.rmtree(scratch)


if __name__ == "__main__":
    main()
