#!/usr/bin/env python3
"""Measures the figures of the README's table on this machine and writes them there.

usage: tools/figures.py                     build afresh on 2 cores, run the benchmarks, update README.md
       tools/figures.py --wide-table [CLASS]  print the class and SQL name of the wide table the
                                             benchmarks bind: CLASS, or the catalogue's widest

The full build runs in a fresh directory pinned to 2 cores (taskset -c 0,1, -j2); the benchmarks
run pinned to one core, each figure the median of several runs. The wide table is the one with
the most columns among those with a typed row description (the first in catalogue order on a tie).
"""
import argparse
import contextlib
import datetime
import json
import os
import platform
import re
import shutil
import stat
import statistics
import subprocess
import sys
import tempfile
import textwrap
import time

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, os.path.join(ROOT, "tools"))
from tablegen import catalogue as tables_catalogue  # noqa: E402

SMALL_TABLE = "APP_AppCompat"  # the small table bench/TableBench.cpp binds
RUNS = 5
BEGIN = "<!-- figures: ./dev figures -->"
END = "<!-- /figures -->"


def catalogue():
    try:
        tables, _ = tables_catalogue.load_catalogue(ROOT)
    except tables_catalogue.CatalogueError as e:
        sys.exit("\n".join(f"error: {p}" for p in e.problems))
    return tables


def wide_table(tables, name=None):
    if name:
        if name not in tables:
            sys.exit(f"error: no table of class {name!r} in the catalogue")
        return tables[name]
    return max((t for t in tables.values() if t.typed_row), key=lambda t: len(t.columns))


def run(args, **kw):
    try:
        return subprocess.run(args, check=True, text=True, **kw)
    except subprocess.CalledProcessError as e:
        sys.exit(f"error: {' '.join(args)} failed ({e.returncode})\n{e.stdout or ''}{e.stderr or ''}")


def first_calls(bench):
    """dbChkRevTbl's first call in a process: (median ms, allocations) over RUNS processes."""
    times, allocs = [], set()
    for _ in range(RUNS):
        out = run(["taskset", "-c", "0", bench, "--benchmark_filter=^$"], capture_output=True).stdout
        m = re.search(r"first call in the process: ([\d.]+) ms, (\d+) allocations", out)
        if not m:
            sys.exit(f"error: the benchmark printed no first call:\n{out}")
        times.append(float(m.group(1)))
        allocs.add(int(m.group(2)))
    if len(allocs) != 1:
        sys.exit(f"error: the first call's allocations vary between runs: {sorted(allocs)}")
    return statistics.median(times), allocs.pop()


def benchmarks(bench, wide):
    """Median time (ns) and allocations per iteration of each benchmark of interest, by name."""
    with tempfile.NamedTemporaryFile(suffix=".json") as out:
        run(["taskset", "-c", "0", bench,
             f"--benchmark_filter=^(Binding(Floor)?<({SMALL_TABLE}|{wide})>|RevisionCheck(LaterCalls|Floor))",
             f"--benchmark_repetitions={RUNS}", "--benchmark_report_aggregates_only=true",
             f"--benchmark_out={out.name}", "--benchmark_out_format=json"],
            capture_output=True)
        report = json.load(out)
    scale = {"ns": 1, "us": 1e3, "ms": 1e6, "s": 1e9}
    found = {}
    for b in report["benchmarks"]:
        if b.get("aggregate_name") == "median":
            found[b["run_name"]] = (b["real_time"] * scale[b["time_unit"]], b["allocs"])
    return found


def instructions(program):
    """Instructions per run of each work and of its allocation floor, counted by callgrind, or
    None where valgrind is missing."""
    if shutil.which("valgrind") is None:
        return None
    counts = {}
    for work, repeats in (("check", 5), ("small", 200), ("wide", 200)):
        for what in (work, "floor:" + work, "model-" + work, "floor:model-" + work):
            err = run(["valgrind", "--tool=callgrind", "--collect-atstart=no",
                       "--callgrind-out-file=/dev/null", program, what, str(repeats)],
                      capture_output=True).stderr
            m = re.search(r"I\s+refs:\s+([\d,]+)", err)
            if not m:
                sys.exit(f"error: callgrind printed no count for {what}:\n{err}")
            counts[what] = int(m.group(1).replace(",", "")) / repeats
    return counts


def count(n):
    for unit, size in (("M", 1e6), ("K", 1e3)):
        if n >= size:
            return f"{n / size:.3g} {unit}"
    return f"{n:.0f}"


def duration(ns):
    for unit, size in (("s", 1e9), ("ms", 1e6), ("µs", 1e3)):
        if ns >= size:
            return f"{ns / size:.3g} {unit}"
    return f"{ns:.3g} ns"


def cpu_model():
    try:
        with open("/proc/cpuinfo", encoding="utf-8") as f:
            for line in f:
                if line.startswith("model name"):
                    return line.split(":", 1)[1].strip()
    except OSError:
        pass
    return platform.machine()


def megabytes(n):
    return f"{n / 1e6:.1f} MB"


def measure(wide_name):
    tables = catalogue()
    small, wide = tables[SMALL_TABLE], wide_table(tables, wide_name)
    load = os.getloadavg()[0]  # the machine may be shared: say how busy it was
    build = tempfile.mkdtemp(prefix="zeldb-figures.")
    try:
        run(["cmake", "-S", ROOT, "-B", build, "-DCMAKE_BUILD_TYPE=RelWithDebInfo", "-DZELDB_WERROR=ON",
             "-DZELDB_SANITIZE=", "-DZELDB_BUILD_TESTS=ON", "-DZELDB_BUILD_BENCH=ON",
             "-DZELDB_BUILD_TOOLS=ON", f"-DZELDB_BENCH_WIDE_TABLE={wide.class_name}"],
            stdout=subprocess.DEVNULL)
        start = time.monotonic()
        run(["taskset", "-c", "0,1", "cmake", "--build", build, "-j", "2"], stdout=subprocess.DEVNULL)
        build_seconds = time.monotonic() - start
        library = os.path.join(build, "source", "libdbTbl.so")
        stripped = os.path.join(build, "libdbTbl.stripped.so")
        run(["strip", "-o", stripped, library])
        sizes = os.path.getsize(library), os.path.getsize(stripped)
        bench = os.path.join(build, "bench", "dbtbl_bench")
        first = first_calls(bench)
        found = benchmarks(bench, wide.class_name)
        counted = instructions(os.path.join(build, "bench", "dbtbl_instructions"))
    finally:
        shutil.rmtree(build, ignore_errors=True)

    def bench_row(label, name):
        if name not in found:
            sys.exit(f"error: the benchmark {name} did not run")
        ns, allocs = found[name]
        return f"| {label} | {duration(ns)} | {allocs:g} |"

    rows = [
        "| What | Time | Allocations |",
        "| --- | ---: | ---: |",
        f"| Full build in a fresh directory (libraries, program, tests, benchmarks), 2 cores | "
        f"{build_seconds:.0f} s | |",
        f"| `libdbTbl.so` | {megabytes(sizes[0])} ({megabytes(sizes[1])} stripped) | |",
        f"| `dbChkRevTbl()`, first call in a process ({len(tables)} tables) | {duration(first[0] * 1e6)} | "
        f"{first[1]} |",
        bench_row("`dbChkRevTbl()`, a later call", "RevisionCheckLaterCalls"),
    ]
    for t, what in ((small, "a small table"), (wide, "the widest table")):
        for arg, how in (("1", "with"), ("0", "without")):
            rows.append(bench_row(f"Binding of {what}, `{t.class_name}` ({len(t.columns)} columns), "
                                  f"{how} its typed row description", f"Binding<{t.class_name}>/{arg}"))
    rows += ["", textwrap.fill(
                 "Against the allocation floor: the same allocations and releases, recorded from the "
                 "work at build time and replayed as straight-line code with nothing else; work and "
                 "floor run with the default allocator (instructions counted by callgrind). The least "
                 "ratio is that of a construction that did nothing beyond those allocations but build "
                 "and release the data model's column values, column maps (by insertion) and column "
                 "vectors.", 100), "",
             "| Work | Time | Floor | Ratio | Instructions | Floor | Ratio | Least ratio |",
             "| --- | ---: | ---: | ---: | ---: | ---: | ---: | ---: |"]
    for label, name, floor, work in (
            ("`dbChkRevTbl()`, a later call", "RevisionCheckLaterCalls", "RevisionCheckFloor", "check"),
            (f"`{small.class_name}` with typed row", f"Binding<{small.class_name}>/1",
             f"BindingFloor<{small.class_name}>", "small"),
            (f"`{wide.class_name}` with typed row", f"Binding<{wide.class_name}>/1",
             f"BindingFloor<{wide.class_name}>", "wide")):
        if name not in found or floor not in found:
            sys.exit(f"error: the benchmark {name} or {floor} did not run")
        t, f = found[name][0], found[floor][0]
        row = f"| {label} | {duration(t)} | {duration(f)} | {t / f:.2f} |"
        if counted:
            i, fi = counted[work], counted["floor:" + work]
            model = counted["model-" + work] - counted["floor:model-" + work]
            row += f" {count(i)} | {count(fi)} | {i / fi:.2f} | {(fi + model) / fi:.2f} |"
        else:
            row += " | | | |"
        rows.append(row)
    compiler = run(["c++", "--version"], capture_output=True).stdout.splitlines()[0]
    note = (f"Measured on {datetime.date.today().isoformat()} on a machine with {os.cpu_count()} cores "
            f"({cpu_model()}, {compiler}, load average {load:.1f} at the start), RelWithDebInfo build. "
            f"The build ran on 2 of the cores (taskset, 2 jobs); the benchmarks on one, each figure "
            f"the median of {RUNS} runs.")
    return "\n".join([BEGIN, textwrap.fill(note, 100), "", *rows, END])


def put_in_readme(readme, figures):
    """Puts `figures` in place of the table between the markers of `readme` as it stands now (it
    may have been edited while the figures were measured), and changes nothing else. Without the
    markers it is left alone. Written beside it and renamed into place, with its permissions, so
    that a failure never leaves it cut short. Returns an error message, or None."""
    readme = os.path.realpath(readme)
    try:
        with open(readme, encoding="utf-8") as f:
            text = f.read()
        mode = stat.S_IMODE(os.stat(readme).st_mode)
    except OSError as e:
        return f"error: cannot read {readme}: {e.strerror}"
    head, begin, rest = text.partition(BEGIN)
    table, end, tail = rest.partition(END)
    if not begin or not end:
        return (f"error: {readme} no longer has a place for the figures ({BEGIN} ... {END}); it is left as "
                f"it is")
    fd, scratch = tempfile.mkstemp(dir=os.path.dirname(readme), prefix=".README.md.", suffix=".figures")
    try:
        with os.fdopen(fd, "w", encoding="utf-8") as f:
            os.fchmod(f.fileno(), mode)
            f.write(head + figures + tail)
        os.replace(scratch, readme)
    except OSError as e:
        with contextlib.suppress(OSError):
            os.unlink(scratch)
        return f"error: cannot write {readme}: {e.strerror}; it is left as it was"
    return None


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--wide-table", nargs="?", const="", metavar="CLASS",
                        help="print the wide table's class and SQL name and exit")
    parser.add_argument("--wide", metavar="CLASS", help="measure this table as the wide one")
    args = parser.parse_args()
    if args.wide_table is not None:
        t = wide_table(catalogue(), args.wide_table)
        print(t.class_name, t.sql)
        return
    readme = os.path.join(ROOT, "README.md")
    with open(readme, encoding="utf-8") as f:
        text = f.read()
    if BEGIN not in text or END not in text:
        sys.exit(f"error: README.md has no place for the figures ({BEGIN} ... {END})")
    figures = measure(args.wide)
    print(figures)
    failed = put_in_readme(readme, figures)
    if failed:
        sys.exit(f"{failed}; the figures are above")


if __name__ == "__main__":
    main()
