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
A signal that would end the process (Ctrl-C, SIGTERM, SIGHUP, ...) ends the run with a message:
while it writes, every file is put back (exit status 3); at any other moment it exits with
128 + the signal's number. After a kill that cannot be caught, the next run writes every file
and removes what the killed one left. A fault of the generator's own code exits with status 4,
with the traceback. The modules it is made of are in tools/tablegen/.
"""

import os
import signal
import sys

# This file's own syntax stays that of Python 3.6, so that an older Python than the generator
# needs reaches the message that says so; its modules are written for NEEDED.
NEEDED = (3, 11)
# Exit statuses beside 0: out of date (--check), a catalogue refused, a path that cannot be
# written (every file left as it was), a fault of the generator's own code; a run stopped by a
# signal outside its writing exits with 128 + the signal's number, as a shell reports it.
OUT_OF_DATE, REFUSED, NOT_WRITTEN, FAULT = 1, 2, 3, 4


def _signal_name(signum):
    if signum == signal.SIGRTMAX:
        return "SIGRTMAX"
    if signal.SIGRTMIN < signum < signal.SIGRTMAX:
        return "SIGRTMIN+{}".format(signum - signal.SIGRTMIN)
    return signal.Signals(signum).name


# Every signal whose default action ends a process and that can be caught. Left out: SIGKILL and
# SIGSTOP, which cannot; SIGSEGV, SIGBUS, SIGILL and SIGFPE, which stand for a fault of the
# interpreter (a handler would return into the fault); SIGPIPE and SIGXFSZ, which Python ignores
# (the write concerned fails instead). What a kill leaves, the next run clears up.
STOPPING = tuple(getattr(signal, name) for name in (
    "SIGHUP", "SIGINT", "SIGQUIT", "SIGTRAP", "SIGABRT", "SIGUSR1", "SIGUSR2", "SIGALRM", "SIGTERM",
    "SIGSTKFLT", "SIGXCPU", "SIGVTALRM", "SIGPROF", "SIGIO", "SIGPWR", "SIGSYS")
    if hasattr(signal, name)) + tuple(range(signal.SIGRTMIN, signal.SIGRTMAX + 1))


class Stopped(KeyboardInterrupt):
    """A run ended by a signal. (A KeyboardInterrupt, as Ctrl-C's own: every step that puts files
    back on Ctrl-C does so on any of these.)"""

    def __init__(self, signum):
        super().__init__(signum)
        self.signum = signum
        self.status = 128 + signum

    def __str__(self):
        return "stopped by " + _signal_name(self.signum)


class Stops:
    """The signals that end a run. The first one counts; any later one is let pass, so that a run
    that puts its files back is not stopped again halfway. While a run changes files the signal
    is held until the run reaches a point where it can stop (check()); anywhere else it stops the
    run at once."""

    def __init__(self):
        self.signum = None
        self.holding = False

    def catch(self):
        for signum in STOPPING:
            # One that is ignored from the start (nohup, a background job) stays ignored.
            if signal.getsignal(signum) != signal.SIG_IGN:
                signal.signal(signum, self._caught)

    def _caught(self, signum, frame):
        if self.signum is not None:
            return
        self.signum = signum
        if not self.holding:
            raise Stopped(signum)

    def check(self):
        if self.signum is not None:
            raise Stopped(self.signum)

    def hold(self):
        """Held from now on: a signal waits for check()."""
        self.holding = True

    def release(self):
        """No longer held: a signal that came meanwhile stops the run now."""
        self.holding = False
        self.check()


STOPS = Stops()
if __name__ == "__main__":
    # First of all, so that a signal ends a run with a message at any moment, while its modules
    # load too.
    STOPS.catch()


def _silence(stream):
    """Points a stream that cannot be written (its reader has gone, its disk is full) at
    os.devnull: what follows for it goes nowhere."""
    try:
        fd = stream.fileno()
    except (AttributeError, OSError, ValueError):
        return  # (not a file: nothing to point elsewhere)
    devnull = os.open(os.devnull, os.O_WRONLY)
    os.dup2(devnull, fd)
    os.close(devnull)


def say(text, stream=None):
    """Prints a line. Output that cannot be written (a pipe closed early, as by head, or a full
    disk) does not end the run, which finishes its work and exits with its own status."""
    stream = sys.stdout if stream is None else stream
    try:
        print(text, file=stream, flush=True)
    except OSError:
        _silence(stream)


def complain(text):
    say(text, sys.stderr)


def _fault(error, done):
    """Reports `error`, a fault of the generator's own code: a first line of its own, then where
    it arose (the traceback), for a bug report."""
    complain("error: the generator itself failed ({}: {}); {}. This is a fault of the generator, not of "
             "the catalogue; the traceback follows".format(type(error).__name__, error, done))
    try:
        import traceback
        complain("".join(traceback.format_exception(type(error), error, error.__traceback__)).rstrip("\n"))
    except Exception:
        pass  # (the first line says what is known)
    return FAULT


try:
    if sys.version_info < NEEDED:
        complain("error: the generator needs Python {}.{} or later (for tomllib); this is Python {} ({})".format(
            NEEDED[0], NEEDED[1], ".".join(str(n) for n in sys.version_info[:3]), sys.executable or "python"))
        sys.exit(REFUSED)
    import argparse
    try:
        from tablegen.catalogue import CatalogueError, load_catalogue
        from tablegen.emit import render
        from tablegen.model import REGENERATE
        from tablegen.write import (CONFLICTED, LockError, OneRunAtATime, WriteError, WriteFault, commit,
                                    needs_writing, survey)
    except (ImportError, OSError) as e:
        # The generator's modules and name lists stand beside this script, in tools/.
        where = os.path.dirname(os.path.abspath(__file__))
        what = f"{e.filename}: cannot read: {e.strerror}" if isinstance(e, OSError) else str(e)
        complain(f"error: the generator is incomplete in {where}: {what}")
        sys.exit(REFUSED)
except KeyboardInterrupt as e:
    complain("error: {}; nothing was written".format(str(e) or "interrupted"))
    sys.exit(getattr(e, "status", 130))
except Exception as e:
    sys.exit(_fault(e, "nothing was written"))


def _reconfigure_output():
    # A message quotes catalogue values as written: never fail to print one.
    for stream in (sys.stdout, sys.stderr):
        if hasattr(stream, "reconfigure"):
            stream.reconfigure(errors="backslashreplace")


def main(argv=None):
    """One run of the command; returns its exit status."""
    done = ["nothing was written"]  # how far the run came, for a message on a stop or a fault
    try:
        try:
            _reconfigure_output()
            parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
            parser.add_argument("--check", action="store_true",
                                help="write nothing; exit 1 when any generated file would change")
            parser.add_argument("--root", default=os.path.dirname(os.path.dirname(os.path.abspath(__file__))),
                                help="the repository root (default: this script's repository)")
            args = parser.parse_args(argv)

            def waiting():
                complain("note: another run of the generator is at work on this repository; waiting for it to "
                         "finish")

            with OneRunAtATime(args.root, shared=args.check, waiting=waiting):
                return run(args, done)
        except LockError as e:
            complain(f"error: cannot hold off other runs of the generator on {args.root}: {e}")
            return NOT_WRITTEN
        except WriteFault as e:
            if e.written:
                done[0] = "every file is written"
            elif e.lost:
                done[0] = f"these could not be put back as they were: {e}; run the generator again"
            else:
                done[0] = "every generated file is as it was"
            return _fault(e.__cause__, done[0])
        except Exception as e:
            return _fault(e, done[0])
    except KeyboardInterrupt as e:
        # (A run stopped while it writes puts every file back, and says so, itself.)
        complain(f"error: {str(e) or 'interrupted'}; {done[0]}")
        return getattr(e, "status", 130)
    finally:
        # The run's end is told: a signal from now on changes nothing of it. (A plain store, in
        # which no handler runs.)
        STOPS.holding = True


def _because(rel, conflicted, scratch=()):
    """What --check adds to its line on a file that holds git's conflict markers, or that a run
    which did not finish left beside the file it replaced."""
    if rel in scratch:
        return " (left by a run of the generator that did not finish)"
    return " (it holds git's conflict markers)" if rel in conflicted else ""


def run(args, done):
    """One run, with other runs on the repository held off; `done[0]` says how far it came."""
    try:
        tables, order = load_catalogue(args.root)
    except CatalogueError as e:
        for p in e.problems:
            complain(f"error: {p}")
        complain(f"{len(e.problems)} problem(s) in the catalogue; nothing was written")
        return REFUSED
    files = {rel: text.encode("utf-8") for rel, text in render(tables, order).items()}
    try:
        stale, foreign, conflicted, scratch = survey(args.root, files)
    except WriteError as e:
        complain(f"error: {e.rel}: {e.reason}")
        complain("nothing was written")
        return OUT_OF_DATE if args.check else NOT_WRITTEN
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
                complain(f"no longer generated: {rel}{_because(rel, conflicted, scratch)}")
            complain(f"generated files differ from the catalogue; run: {REGENERATE}")
            return OUT_OF_DATE
        return 0
    if blocked:
        for e in blocked:
            complain(f"error: cannot write {e.rel}: {e.reason}")
        complain("nothing was written")
        return NOT_WRITTEN
    # A signal while the files change waits for a point where every file can be put back.
    STOPS.hold()
    try:
        left = commit(args.root, {rel: files[rel] for rel in changed}, stale, stop_point=STOPS.check)
    except WriteError as e:
        complain(f"error: cannot write {e.rel}: {e.reason}")
        return NOT_WRITTEN
    done[0] = "every file is written"
    STOPS.release()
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

