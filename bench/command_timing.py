"""Commands' times and peak memory over several runs, their output thrown away: what the
speed and book benchmarks measure each line with. A command and its peer take turns,
run after run, so that a busier moment of the machine falls on both alike; the time is
taken around the command alone, and the peak memory from one more run under GNU time,
whose own start would otherwise be counted in every time."""
import statistics
import subprocess
import time


def run_or_end(command, cwd, wrapper=()):
    """One run of `command`; a run that fails ends the benchmark with its error."""
    result = subprocess.run([*wrapper, *command], cwd=cwd, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE,
                            text=True)
    if result.returncode != 0:
        raise SystemExit(f"failed: {' '.join(command)}\n{result.stderr}")
    return result


def peak_memory(command, cwd=None):
    """The peak memory in MB of one run of `command`, as GNU time reports it."""
    result = run_or_end(command, cwd, ["/usr/bin/time", "-f", "%M"])
    return int(result.stderr.strip().splitlines()[-1]) / 1024


def timed_beside(commands, runs, cwd=None):
    """For each of `commands`, run in turn `runs` times: its least and median seconds and
    its peak memory in MB."""
    times = [[] for _ in commands]
    for _ in range(runs):
        for command, taken in zip(commands, times):
            start = time.perf_counter()
            status = subprocess.run(command, cwd=cwd, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL).returncode
            taken.append(time.perf_counter() - start)
            if status != 0:
                run_or_end(command, cwd)  # again, for its error
    return [(min(taken), statistics.median(taken), peak_memory(command, cwd)) for command, taken in zip(commands, times)]


def timed(command, runs, cwd=None):
    """Least and median seconds, and the peak memory in MB, of `command` alone."""
    return timed_beside([command], runs, cwd)[0]
