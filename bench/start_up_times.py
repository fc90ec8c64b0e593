#!/usr/bin/env python3
"""Times the address book's start-up beside the bare window, the programs taking turns.

Each round runs the bare window, the address book on an empty home and the address book with a
60,000-record group selected, one after the other, so that a change of the machine's load falls
on all three alike; the medians and their ratios to the bare window are printed.

    start_up_times.py BUILD_FOLDER EMPTY_HOME LARGE_HOME [ROUNDS]
"""
import os
import statistics
import subprocess
import sys
import time

WARM_UP_ROUNDS = 3


def main():
    build, empty_home, large_home = sys.argv[1:4]
    rounds = int(sys.argv[4]) if len(sys.argv) > 4 else 40
    environment = dict(os.environ, QT_QPA_PLATFORM="offscreen", SUITE_QUIT_WHEN_SHOWN="1")
    runs = {
        "bare window": (empty_home, os.path.join(build, "bench", "bare_list_window")),
        "empty home": (empty_home, os.path.join(build, "bin", "rupina")),
        "60,000 records": (large_home, os.path.join(build, "bin", "rupina")),
    }
    times = {name: [] for name in runs}
    for round_number in range(WARM_UP_ROUNDS + rounds):
        for name, (home, program) in runs.items():
            started = time.perf_counter()
            subprocess.run([program], env=dict(environment, HOME=home),
                           stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, check=True)
            if round_number >= WARM_UP_ROUNDS:
                times[name].append((time.perf_counter() - started) * 1000)
    bare = statistics.median(times["bare window"])
    for name, values in times.items():
        median = statistics.median(values)
        print(f"{name:15} median {median:6.1f} ms  ({median / bare:.2f}x the bare window)")


if __name__ == "__main__":
    main()
