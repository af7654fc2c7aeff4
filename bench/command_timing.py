"""One command's time and peak memory over several runs, its output thrown away: what
the speed and book benchmarks measure each line with."""
import statistics
import subprocess
import time


def timed(command, runs, cwd=None):
    """Least and median seconds, and the peak memory in MB (GNU time), of `command`
    run `runs` times; a run that fails ends the benchmark with its error."""
    times, peak = [], 0
    for _ in range(runs):
        start = time.perf_counter()
        result = subprocess.run(["/usr/bin/time", "-f", "%M", *command], cwd=cwd, stdout=subprocess.DEVNULL,
                                stderr=subprocess.PIPE, text=True)
        times.append(time.perf_counter() - start)
        if result.returncode != 0:
            raise SystemExit(f"failed: {' '.join(command)}\n{result.stderr}")
        peak = max(peak, int(result.stderr.strip().splitlines()[-1]) / 1024)
    return min(times), statistics.median(times), peak
