#!/usr/bin/env python3
"""Checks that the libraries of the suite depend on each other one way only.

Configures the source tree in a scratch folder with CMake's --graphviz output and reads the link
graph from it:
- no cycle among the suite's libraries;
- the address book's window links no library of a subsystem above it;
- no subsystem of the address book links another subsystem (only the window and what lies below
  it); only the program composes them;
- store/ and platform/ link nothing of the programs;
- the subsystems work on the window through its ports: none names the form `Form1` or its
  header.

Usage: check_dependencies.py SOURCE_DIR
"""
import re
import subprocess
import sys
import tempfile
from pathlib import Path

SUBSYSTEMS = {"finding", "groups", "printing", "exchange", "mail", "pictures"}
FORM_NAME = re.compile(r"\bForm1\b|\bform\(\)")


def link_graph(source: Path) -> dict[str, set[str]]:
    with tempfile.TemporaryDirectory() as scratch:
        dot = Path(scratch) / "deps.dot"
        subprocess.run(
            ["cmake", "-S", str(source), "-B", scratch, f"--graphviz={dot}",
             "-DSUITE_TESTS=OFF", "-DSUITE_BENCH=OFF"],
            check=True, stdout=subprocess.DEVNULL)
        text = dot.read_text()
    names = dict(re.findall(r'"(node\d+)"\s*\[\s*label\s*=\s*"([^"]+)"', text))
    graph: dict[str, set[str]] = {name: set() for name in names.values()}
    for source_node, target_node in re.findall(r'"(node\d+)"\s*->\s*"(node\d+)"', text):
        graph[names[source_node]].add(names[target_node])
    return graph


def find_cycle(graph: dict[str, set[str]]) -> list[str] | None:
    state: dict[str, int] = {}
    path: list[str] = []

    def visit(node: str) -> list[str] | None:
        state[node] = 1
        path.append(node)
        for target in graph.get(node, ()):
            if state.get(target) == 1:
                return path[path.index(target):] + [target]
            if target not in state and (cycle := visit(target)):
                return cycle
        path.pop()
        state[node] = 2
        return None

    for node in graph:
        if node not in state and (cycle := visit(node)):
            return cycle
    return None


def subsystem_of(library: str) -> str | None:
    match = re.fullmatch(r"addressbook_(\w+)", library)
    return match.group(1) if match else None


def form_uses(source: Path) -> list[str]:
    faults = []
    for part in sorted(SUBSYSTEMS):
        for file in sorted((source / "addressbook" / part).rglob("*")):
            if file.suffix not in (".h", ".cpp"):
                continue
            for number, line in enumerate(file.read_text(encoding="utf-8").splitlines(), 1):
                if FORM_NAME.search(line):
                    faults.append(f"{file.relative_to(source)}:{number} names the form: "
                                  f"{line.strip()}")
    return faults


def main() -> int:
    source = Path(sys.argv[1])
    graph = link_graph(source)
    faults = form_uses(source)
    if cycle := find_cycle(graph):
        faults.append("cycle: " + " -> ".join(cycle))
    for library, targets in graph.items():
        part = subsystem_of(library)
        for target in targets:
            if library.startswith(("store", "platform_")) and target.startswith(
                    ("addressbook_", "converter")):
                faults.append(f"{library} links the program library {target}")
            target_part = subsystem_of(target)
            if target_part is None or target_part == part:
                continue
            if part == "window":
                faults.append(f"the window links the subsystem library {target}")
            if part in SUBSYSTEMS and target_part in SUBSYSTEMS:
                faults.append(f"the subsystem {library} links the subsystem {target}")
    for fault in faults:
        print(fault)
    print(f"{len(graph)} targets checked, {len(faults)} dependency faults")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
