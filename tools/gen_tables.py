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
no longer produced, all or nothing: a failure on the way leaves every file as it was (exit
status 3). Files of the generated folders that it did not write are left alone and named; a path
it would write where anything but a file it wrote stands (somebody's file, a symbolic link, a
folder) is named, and nothing is written (exit status 3). With --check it writes nothing and
exits 1 when any file would change. A catalogue that would not build is reported as "file:
table: field: problem", one line per bad value; the exit status is then 2 and nothing is
written. Runs on one repository take turns: a run that finds another at work waits for it.
The modules it is made of are in tools/tablegen/.
"""

import argparse
import os
import sys

try:
    from tablegen.catalogue import CatalogueError, load_catalogue
    from tablegen.emit import render
    from tablegen.model import REGENERATE
    from tablegen.write import LockError, OneRunAtATime, WriteError, commit, needs_writing, survey
except (ImportError, OSError) as e:
    # The generator's modules and name lists stand beside this script, in tools/.
    where = os.path.dirname(os.path.abspath(__file__))
    what = f"{e.filename}: cannot read: {e.strerror}" if isinstance(e, OSError) else str(e)
    print(f"error: the generator is incomplete in {where}: {what}", file=sys.stderr)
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
        print("note: another run of the generator is at work on this repository; waiting for it to "
              "finish", file=sys.stderr, flush=True)

    try:
        with OneRunAtATime(args.root, shared=args.check, waiting=waiting):
            return run(args)
    except LockError as e:
        print(f"error: cannot hold off other runs of the generator on {args.root}: {e}", file=sys.stderr)
        return 3
    except KeyboardInterrupt:
        # (A run interrupted while it writes puts every file back, and says so, itself.)
        done = "every file is written" if getattr(args, "written", False) else "nothing was written"
        print(f"error: interrupted; {done}", file=sys.stderr)
        return 130


def run(args):
    """One run, with other runs on the repository held off."""
    try:
        tables, order = load_catalogue(args.root)
    except CatalogueError as e:
        for p in e.problems:
            print(f"error: {p}", file=sys.stderr)
        print(f"{len(e.problems)} problem(s) in the catalogue; nothing was written", file=sys.stderr)
        return 2
    files = {rel: text.encode("utf-8") for rel, text in render(tables, order).items()}
    try:
        stale, foreign = survey(args.root, files)
    except WriteError as e:
        print(f"error: {e.rel}: {e.reason}", file=sys.stderr)
        print("nothing was written", file=sys.stderr)
        return 1 if args.check else 3
    changed, blocked = [], []
    for rel, data in sorted(files.items()):
        try:
            if needs_writing(args.root, rel, data):
                changed.append(rel)
        except WriteError as e:
            blocked.append(e)
    for rel in foreign:
        print(f"note: {rel}: left in place: the generator did not write it", file=sys.stderr)
    if args.check:
        if changed or stale or blocked:
            for rel in changed:
                print(f"out of date: {rel}", file=sys.stderr)
            for e in blocked:
                print(f"out of date: {e.rel} ({e.reason})", file=sys.stderr)
            for rel in stale:
                print(f"no longer generated: {rel}", file=sys.stderr)
            print(f"generated files differ from the catalogue; run: {REGENERATE}", file=sys.stderr)
            return 1
        return 0
    if blocked:
        for e in blocked:
            print(f"error: cannot write {e.rel}: {e.reason}", file=sys.stderr)
        print("nothing was written", file=sys.stderr)
        return 3
    try:
        left = commit(args.root, {rel: files[rel] for rel in changed}, stale)
    except WriteError as e:
        print(f"error: cannot write {e.rel}: {e.reason}", file=sys.stderr)
        return 3
    args.written = True
    for rel in left:
        print(f"note: {rel}: could not be removed; the next run removes it", file=sys.stderr)
    print(f"{len(tables)} tables; {len(changed)} file(s) written, {len(stale)} removed")
    return 0


if __name__ == "__main__":
    sys.exit(main())

