#!/usr/bin/env python3
"""Table generator: reads the catalogue under schema/, validates it and writes

  source/include/Db/Tbl/<SQL name>   one header per table
  source/tbl/TableList.h             every table in the revision check's fixed order
  source/tbl/Tables<k>.cpp           each table's revision check
  platform/tbl/Tables<k>.cpp         the platform's per-table code
  tests/generated/TableProbes<k>.cpp   layout probes for the catalogue test
(each <k> holding whole subsystems, at least 120 tables where there are that many)

Usage: python3 tools/gen_tables.py [--check] [--root DIR]
Without --check it writes the files that changed and removes the files of earlier runs that are
no longer produced (naming each), all or nothing: a failure on the way leaves every file as it
was (exit status 3). Files of the generated folders that it did not write are left alone and
named; a path it would write where anything but a file it wrote stands (somebody's file, a
symbolic link, a folder) is named, and nothing is written (exit status 3). A file it wrote that
a merge left with git's conflict markers is its own (each side begins with its head comment):
it is written anew, with a note. With --check it writes nothing and exits 1 when any file would
change. A catalogue that would not build is reported as "file: table: field: problem", one line
per bad value; the exit status is then 2 and nothing is written, as it is under a Python older
than 3.11. Runs on one repository take turns: a run that finds another at work waits for it.
The modules it is made of are in tools/tablegen/.
"""

import argparse
import os
import sys

# This file's own syntax stays that of Python 3.6, so that an older Python than the generator
# needs reaches the message that says so; its modules are written for NEEDED.
NEEDED = (3, 11)


def _silence(stream):
    """Points a stream whose reader has gone at os.devnull: what follows for it goes nowhere."""
    try:
        fd = stream.fileno()
    except (AttributeError, OSError, ValueError):
        return  # (not a file: nothing to point elsewhere)
    devnull = os.open(os.devnull, os.O_WRONLY)
    os.dup2(devnull, fd)
    os.close(devnull)


def say(text, stream=None):
    """Prints a line. A reader that has gone (a pipe closed early, as by head) does not end the
    run, which finishes its work and exits with its own status."""
    stream = sys.stdout if stream is None else stream
    try:
        print(text, file=stream, flush=True)
    except BrokenPipeError:
        _silence(stream)


def complain(text):
    say(text, sys.stderr)


if sys.version_info < NEEDED:
    complain("error: the generator needs Python {}.{} or later (for tomllib); this is Python {} ({})".format(
        NEEDED[0], NEEDED[1], ".".join(str(n) for n in sys.version_info[:3]), sys.executable or "python"))
    sys.exit(2)

try:
    from tablegen.catalogue import CatalogueError, load_catalogue
    from tablegen.emit import render
    from tablegen.model import REGENERATE
    from tablegen.write import (CONFLICTED, LockError, OneRunAtATime, WriteError, commit, needs_writing,
                                survey)
except (ImportError, OSError) as e:
    # The generator's modules and name lists stand beside this script, in tools/.
    where = os.path.dirname(os.path.abspath(__file__))
    what = f"{e.filename}: cannot read: {e.strerror}" if isinstance(e, OSError) else str(e)
    complain(f"error: the generator is incomplete in {where}: {what}")
    sys.exit(2)


def _reconfigure_output():
    # A message quotes catalogue values as written: never fail to print one.
    for stream in (sys.stdout, sys.stderr):
        if hasattr(stream, "reconfigure"):
            stream.reconfigure(errors="backslashreplace")


def main(argv=None):
    _reconfigure_output()
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--check", action="store_true",
                        help="write nothing; exit 1 when any generated file would change")
    parser.add_argument("--root", default=os.path.dirname(os.path.dirname(os.path.abspath(__file__))),
                        help="the repository root (default: this script's repository)")
    args = parser.parse_args(argv)

    def waiting():
        complain("note: another run of the generator is at work on this repository; waiting for it to finish")

    try:
        with OneRunAtATime(args.root, shared=args.check, waiting=waiting):
            return run(args)
    except LockError as e:
        complain(f"error: cannot hold off other runs of the generator on {args.root}: {e}")
        return 3
    except KeyboardInterrupt:
        # (A run interrupted while it writes puts every file back, and says so, itself.)
        done = "every file is written" if getattr(args, "written", False) else "nothing was written"
        complain(f"error: interrupted; {done}")
        return 130


def _because(rel, conflicted):
    """What --check adds to its line on a file that holds git's conflict markers."""
    return " (it holds git's conflict markers)" if rel in conflicted else ""


def run(args):
    """One run, with other runs on the repository held off."""
    try:
        tables, order = load_catalogue(args.root)
    except CatalogueError as e:
        for p in e.problems:
            complain(f"error: {p}")
        complain(f"{len(e.problems)} problem(s) in the catalogue; nothing was written")
        return 2
    files = {rel: text.encode("utf-8") for rel, text in render(tables, order).items()}
    try:
        stale, foreign, conflicted = survey(args.root, files)
    except WriteError as e:
        complain(f"error: {e.rel}: {e.reason}")
        complain("nothing was written")
        return 1 if args.check else 3
    conflicted = set(conflicted)
    changed, blocked = [], []
    for rel, data in sorted(files.items()):
        try:
            why = needs_writing(args.root, rel, data)
        except WriteError as e:
            blocked.append(e)
            continue
        if why:
            changed.append(rel)
        if why == CONFLICTED:
            conflicted.add(rel)
    for rel in foreign:
        complain(f"note: {rel}: left in place: the generator did not write it")
    if args.check:
        if changed or stale or blocked:
            for rel in changed:
                complain(f"out of date: {rel}{_because(rel, conflicted)}")
            for e in blocked:
                complain(f"out of date: {e.rel} ({e.reason})")
            for rel in stale:
                complain(f"no longer generated: {rel}{_because(rel, conflicted)}")
            complain(f"generated files differ from the catalogue; run: {REGENERATE}")
            return 1
        return 0
    if blocked:
        for e in blocked:
            complain(f"error: cannot write {e.rel}: {e.reason}")
        complain("nothing was written")
        return 3
    try:
        left = commit(args.root, {rel: files[rel] for rel in changed}, stale)
    except WriteError as e:
        complain(f"error: cannot write {e.rel}: {e.reason}")
        return 3
    args.written = True
    for rel in sorted(conflicted):
        done = "written anew from the catalogue" if rel in files else "removed: the catalogue no longer gives it"
        complain(f"note: {rel}: held git's conflict markers; {done}")
    for rel in left:
        complain(f"note: {rel}: could not be removed; the next run removes it")
    for rel in stale:
        say(f"removed: {rel}")
    say(f"{len(tables)} tables; {len(changed)} file(s) written, {len(stale)} removed")
    return 0


if __name__ == "__main__":
    sys.exit(main())

