#!/usr/bin/env python3
"""Times the address book's start-up until its large record list is filled and shown, beside
the bare window shown after a readdir of the same folder (and the bare window alone), taking
turns round by round.

Both are timed from the program's exec by perf's tracepoints and uprobes (run as root, perf
installed): the bare window (`bare_list_window FOLDER`, ended after its first paint by
SUITE_QUIT_WHEN_SHOWN) to the return of its first `QWidgetRepaintManager::paintAndFlush`; the
address book to the first such return after `FileListBox::arrive` has returned (the list model
filled, its count line written), and, for comparison, to its first one (the window shown). The
address book runs until `timeout` ends it.

    filled_list_times.py BUILD_FOLDER LARGE_HOME FOLDER [ROUNDS] [CORES]

FOLDER is the group folder the large home selects at start; CORES a taskset list ("8-11").
"""
import os
import re
import statistics
import subprocess
import sys
import tempfile

WIDGETS = "/usr/lib/x86_64-linux-gnu/libQt6Widgets.so.6"
PAINTED = "_ZN21QWidgetRepaintManager13paintAndFlushEv"
ARRIVE = "_ZN11addressbook6window11FileListBox6arriveE"
WARM_UP_ROUNDS = 2


def perf(*arguments, **options):
    return subprocess.run(["perf", *arguments], check=True, capture_output=True, text=True,
                          **options)


def address(binary, symbol, dynamic):
    """The address of the function whose name begins with `symbol` (perf probe takes C++
    functions by address)."""
    listing = subprocess.run(["nm", "--defined-only"] + (["-D"] if dynamic else []) + [binary],
                             check=True, capture_output=True, text=True).stdout
    for line in listing.splitlines():
        fields = line.split()
        if len(fields) == 3 and fields[1] in "Tt" and fields[2].startswith(symbol):
            return "0x" + fields[0].lstrip("0")
    sys.exit(f"{symbol} not found in {binary}")


def add_probes(rupina):
    widgets = os.path.realpath(WIDGETS)
    subprocess.run(["perf", "probe", "-q", "-d", "probe_*:*"], capture_output=True)
    arrive = address(rupina, ARRIVE, dynamic=False)
    perf("probe", "-q", "-x", rupina, "-a", f"filled={arrive}%return")
    perf("probe", "-q", "-x", widgets, "-a", f"painted={address(widgets, PAINTED, True)}%return")
    groups = {}
    for line in perf("probe", "-l").stdout.splitlines():
        event = line.split()[0]
        groups[event.split(":")[1]] = event
    return groups["filled__return"], groups["painted__return"]


def events(command, environment, probes, program):
    """The times (ms after the program's exec) of the filled and painted probes, in order."""
    with tempfile.NamedTemporaryFile(suffix=".data") as data:
        record = ["record", "-q", "-o", data.name, "-e", "sched:sched_process_exec"]
        for probe in probes:
            record += ["-e", probe]
        subprocess.run(["perf", *record, "--", *command], env=environment,
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        script = perf("script", "-i", data.name, "-F", "time,event,trace").stdout
    started = None
    found = []
    for line in script.splitlines():
        match = re.match(r"\s*([\d.]+):\s+(\S+):", line)
        if not match:
            continue
        time, event = float(match.group(1)) * 1000, match.group(2)
        if event == "sched:sched_process_exec":
            if os.path.basename(program) in line:
                started = time
        elif started is not None:
            found.append((event.split(":")[1], time - started))
    return found


def main():
    build, home, folder = sys.argv[1:4]
    rounds = int(sys.argv[4]) if len(sys.argv) > 4 else 7
    cores = sys.argv[5] if len(sys.argv) > 5 else None
    rupina = os.path.realpath(os.path.join(build, "bin", "rupina"))
    bare = os.path.realpath(os.path.join(build, "bench", "bare_list_window"))
    filled, painted = add_probes(rupina)
    pin = ["taskset", "-c", cores] if cores else []
    environment = dict(os.environ, QT_QPA_PLATFORM="offscreen", HOME=home)
    times = {"bare window": [], "bare window + readdir": [], "rupina window shown": [], "rupina list filled": [],
             "rupina list filled and shown": []}
    for round_number in range(WARM_UP_ROUNDS + rounds):
        window = events(pin + [bare], dict(environment, SUITE_QUIT_WHEN_SHOWN="1"), [painted],
                        bare)
        floor = events(pin + [bare, folder], dict(environment, SUITE_QUIT_WHEN_SHOWN="1"),
                       [painted], bare)
        book = events(pin + ["timeout", "1.5", rupina], environment, [filled, painted], rupina)
        if round_number < WARM_UP_ROUNDS:
            continue
        times["bare window"].append(next(t for e, t in window if e == "painted__return"))
        times["bare window + readdir"].append(next(t for e, t in floor if e == "painted__return"))
        times["rupina window shown"].append(next(t for e, t in book if e == "painted__return"))
        arrived = next(t for e, t in book if e == "filled__return")
        times["rupina list filled"].append(arrived)
        times["rupina list filled and shown"].append(
            next(t for e, t in book if e == "painted__return" and t > arrived))
    base = statistics.median(times["bare window + readdir"])
    for name, values in times.items():
        median = statistics.median(values)
        print(f"{name:30} median {median:6.1f} ms  ({median / base:.2f}x)  "
              f"range {min(values):.1f}-{max(values):.1f}  "
              f"all {' '.join(f'{v:.0f}' for v in values)}")
    subprocess.run(["perf", "probe", "-q", "-d", "probe_*:*"], capture_output=True)


if __name__ == "__main__":
    main()
