"""Putting the generated files in place, all or nothing, and removing only what the generator
wrote."""

import fcntl
import os
import re
import stat

from .model import CHECK_DIR, HEADER_DIR, PLATFORM_DIR, PROBE_DIR
from .names import IDENT

# The first line of every generated file (see banner()): the mark of what the generator wrote.
MARK = re.compile(rb"// Generated from .* by tools/gen_tables\.py; do not edit\.\Z")
# The names a generated folder holds. A file of such a name that bears the mark was written by
# an earlier run, and is removed once it is no longer produced; whatever else stands there is
# somebody's own and is left alone.
GENERATED_NAMES = {
    HEADER_DIR: IDENT,
    CHECK_DIR: re.compile(r"(Tables[0-9]+\.cpp|TableList\.h)\Z"),
    PLATFORM_DIR: re.compile(r"Tables[0-9]+\.cpp\Z"),
    PROBE_DIR: re.compile(r"TableProbes[0-9]*\.cpp\Z"),
}
# What a run keeps beside a file while it replaces it, removed by the same run. A run that was
# killed (SIGKILL, a power cut) leaves them, each in whatever state the kill found it (empty,
# half written, a new text, an old one): a regular file of such a name is a run's own whatever
# it holds, and the next run removes it. Short names: a table's own name may already be as long
# as a file name can be. The first number is the run's own, the second the file's.
SCRATCH = re.compile(r"\.gen_tables-[0-9]+-[0-9]+-(new|old)\Z")


class WriteError(Exception):
    """A generated path that cannot be written, and why."""

    def __init__(self, rel, reason):
        super().__init__(f"{rel}: {reason}")
        self.rel = rel
        self.reason = reason


class WriteFault(Exception):
    """A fault of the generator's own code while it wrote (its __cause__): the files were put back
    as they were, but for those named in `lost`; or, `written`, every file was in place already."""

    def __init__(self, lost, written=False):
        super().__init__(", ".join(lost))
        self.lost = lost
        self.written = written


def _write_new(path, data, mode=None):
    """Creates the file `path` with `data`: with the permissions `mode`, or those a new file gets
    under the umask."""
    with open(path, "xb") as f:
        if mode is not None:
            os.fchmod(f.fileno(), mode)
        f.write(data)


class FileSystem:
    """The operations by which a run changes files (a test makes one of them fail)."""

    write = staticmethod(_write_new)  # (path, bytes, mode): creates the file; it must not exist
    replace = staticmethod(os.replace)
    unlink = staticmethod(os.unlink)
    mkdir = staticmethod(os.mkdir)
    rmdir = staticmethod(os.rmdir)


FS = FileSystem()


# Why a generated path is written: nothing stands there, or a text of the generator's, or one
# of the generator's that holds git's conflict markers.
NEW, OURS, CONFLICTED = "new", "ours", "conflicted"
# The lines by which git marks a conflict in a file that a merge could not resolve: the start of
# one side, the start of the merge base's text (in the diff3 styles), the start of the other side,
# and the end.
CONFLICT_BEGIN, CONFLICT_BASE, CONFLICT_SPLIT, CONFLICT_END = b"<<<<<<< ", b"||||||| ", b"=======", b">>>>>>> "


def _lines(data):
    """A file's lines, without their line ends (LF or CRLF: a checkout may have either)."""
    return [line[:-1] if line.endswith(b"\r") else line for line in data.split(b"\n")]


def _is_mark(line):
    return MARK.match(line) is not None


def _conflicts(lines):
    """The conflicts that git marked in a file's lines: for each, the line where it begins and
    its sections (one side, the merge base's text where shown, the other side), each a list of
    lines. Markers out of that order are no conflict."""
    found, sections, split = [], None, False
    for i, line in enumerate(lines):
        if line.startswith(CONFLICT_BEGIN):
            start, sections, split = i, [[]], False
        elif sections is None:
            continue
        elif line.startswith(CONFLICT_BASE) and len(sections) == 1:
            sections.append([])
        elif line == CONFLICT_SPLIT and not split:
            sections.append([])
            split = True
        elif line.startswith(CONFLICT_END) and split:
            found.append((start, sections))
            sections = None
        else:
            sections[-1].append(line)
    return found


def ownership(data):
    """Whose a generated file's text is: OURS when it begins with the generator's mark; CONFLICTED
    when it holds git's conflict markers and is the generator's all the same (it begins with the
    mark, or with a conflict whose every side begins with it; the merge base's text, where git
    shows it, too, unless the file had none: both sides added it); None when it is somebody's."""
    lines = _lines(data)
    conflicts = _conflicts(lines)
    if _is_mark(lines[0]):
        return CONFLICTED if conflicts else OURS
    if not conflicts or conflicts[0][0] != 0:
        return None
    sections = conflicts[0][1]
    sides = [sections[0], sections[-1]]
    base = sections[1:-1]
    if all(side and _is_mark(side[0]) for side in sides) and all(not b or _is_mark(b[0]) for b in base):
        return CONFLICTED
    return None


def _read_ownership(path):
    """The ownership of a regular file's text (None when it cannot be read)."""
    try:
        with open(path, "rb") as f:
            return ownership(f.read())
    except OSError:
        return None


class LockError(Exception):
    """The run could not hold off other runs on the same repository."""


class OneRunAtATime:
    """Holds off other runs of the generator on the same repository for as long as it is
    entered: a lock on the repository's root folder, shared by runs that only read (--check),
    exclusive for a run that writes. A run that finds it taken calls `waiting` and waits. The
    lock ends with the process, however it ends; a root that does not exist needs none."""

    def __init__(self, root, shared, waiting):
        self.root, self.shared, self.waiting, self.fd = root, shared, waiting, None

    def __enter__(self):
        try:
            self.fd = os.open(self.root, os.O_RDONLY | os.O_DIRECTORY)
        except (FileNotFoundError, NotADirectoryError):
            return self  # nothing to write into; reading the catalogue says what is missing
        except OSError as e:
            raise LockError(e.strerror) from None
        kind = fcntl.LOCK_SH if self.shared else fcntl.LOCK_EX
        try:
            try:
                fcntl.flock(self.fd, kind | fcntl.LOCK_NB)
            except BlockingIOError:
                self.waiting()
                fcntl.flock(self.fd, kind)
        except BaseException as e:
            os.close(self.fd)
            self.fd = None
            if isinstance(e, OSError):
                raise LockError(e.strerror) from None
            raise
        return self

    def __exit__(self, *exc):
        if self.fd is not None:
            os.close(self.fd)  # (and so the lock)
            self.fd = None


def _blocking_parent(root, rel):
    """The first folder on the way to `rel` that is something else, or None."""
    parts = rel.split("/")[:-1]
    for i in range(1, len(parts) + 1):
        prefix = "/".join(parts[:i])
        path = os.path.join(root, prefix)
        if os.path.lexists(path) and not os.path.isdir(path):
            return prefix
    return None


def needs_writing(root, rel, data):
    """Whether the generated path `rel` must be written to hold `data`: False when it holds them
    already; else why: NEW when nothing stands there, or the ownership of the text that does
    (OURS, CONFLICTED). Raises WriteError when what stands there must not be replaced, as it is
    somebody's own: a file that the generator did not write, a symbolic link, a folder, a
    special file."""
    blocking = _blocking_parent(root, rel)
    if blocking is not None:
        raise WriteError(rel, f"{blocking} is not a folder")
    path = os.path.join(root, rel)
    try:
        st = os.lstat(path)
    except FileNotFoundError:
        return NEW
    except OSError as e:
        raise WriteError(rel, e.strerror)
    if stat.S_ISLNK(st.st_mode):
        # Left alone when it leads to the text already; never replaced.
        try:
            leads_to_file = stat.S_ISREG(os.stat(path).st_mode)
        except OSError:
            leads_to_file = False
        if not leads_to_file or _read(rel, path) != data:
            raise WriteError(rel, "a symbolic link stands in its place")
        return False
    if stat.S_ISDIR(st.st_mode):
        raise WriteError(rel, "a folder stands in its place")
    if not stat.S_ISREG(st.st_mode):
        raise WriteError(rel, "a special file stands in its place")
    current = _read(rel, path)
    if current == data:
        return False
    whose = ownership(current)
    if whose is None:
        raise WriteError(rel, "a file that the generator did not write stands in its place")
    return whose


def _read(rel, path):
    try:
        with open(path, "rb") as f:
            return f.read()
    except OSError as e:
        raise WriteError(rel, f"cannot read it: {e.strerror}") from None


def survey(root, files):
    """What stands in the generated folders beside `files`: (stale, foreign, conflicted, scratch).
    Stale files were written by an earlier run and are no longer produced: conflicted ones among
    them hold git's conflict markers, and scratch ones are what a run that was killed left beside
    the files it replaced. Foreign entries (files, folders) are somebody else's."""
    stale, foreign, conflicted, scratch = [], [], [], []
    for d, pattern in GENERATED_NAMES.items():
        full = os.path.join(root, d)
        if not os.path.isdir(full):
            continue
        try:
            names = os.listdir(full)
        except OSError as e:
            raise WriteError(d, f"cannot read the folder: {e.strerror}") from None
        for name in sorted(names):
            rel = f"{d}/{name}"
            if rel in files:
                continue
            path = os.path.join(full, name)
            regular = os.path.isfile(path) and not os.path.islink(path)
            if regular and SCRATCH.match(name):
                stale.append(rel)
                scratch.append(rel)
                continue
            whose = _read_ownership(path) if regular and pattern.match(name) else None
            if whose is None:
                foreign.append(rel)
                continue
            stale.append(rel)
            if whose == CONFLICTED:
                conflicted.append(rel)
    return sorted(stale), sorted(foreign), sorted(conflicted), sorted(scratch)


def generated_paths(root):
    """The files of the generated folders that a run of the generator wrote."""
    return set(survey(root, set())[0])


def _no_stop():
    pass


def commit(root, changes, removals, stop_point=_no_stop):
    """Writes `changes` ({path: bytes}) and removes `removals`, all or nothing: each new text is
    first written beside its target; then each target is set aside and replaced, and each
    removal set aside; the files set aside are deleted once all is in place. A failure on the
    way puts back every file as it was and raises WriteError, whose reason says so (WriteFault,
    from the exception, for a fault of the generator's own). `stop_point` is called before each
    step that changes a file: it raises KeyboardInterrupt (a signal that came meanwhile) only
    there, never between a step and the record of how to undo it. Returns the paths of files set
    aside that could not be deleted (scratch files that the next run removes)."""
    number = {rel: i for i, rel in enumerate(sorted(changes) + list(removals))}
    run = _run_number(root, number)

    def beside(rel, kind):
        folder = os.path.dirname(os.path.join(root, rel))
        return os.path.join(folder, f".gen_tables-{run}-{number[rel]}-{kind}")

    made, scratch, undo, aside = [], [], [], []
    current = None
    try:
        for rel in sorted(changes):
            current = rel
            _make_folders(root, os.path.dirname(rel), made, stop_point)
            new = beside(rel, "new")
            stop_point()
            scratch.append(new)  # (before it is made: a write that fails may leave it)
            FS.write(new, changes[rel], _mode_of(os.path.join(root, rel)))
        for rel in sorted(changes):
            current = rel
            target = os.path.join(root, rel)
            existed = os.path.lexists(target)
            if existed:
                stop_point()
                _set_aside(target, beside(rel, "old"), undo, aside)
            stop_point()
            FS.replace(beside(rel, "new"), target)
            if not existed:
                undo.append(lambda target=target: FS.unlink(target))
        for rel in removals:
            current = rel
            stop_point()
            _set_aside(os.path.join(root, rel), beside(rel, "old"), undo, aside)
    except BaseException as e:
        lost = _roll_back(root, undo, scratch, made)
        if isinstance(e, KeyboardInterrupt):
            reason = str(e) or "interrupted"
        elif isinstance(e, OSError):
            reason = e.strerror or str(e)
        else:
            raise WriteFault(lost) from e
        if lost:
            raise WriteError(current, f"{reason}; these could not be put back as they were: "
                                      f"{', '.join(lost)}; run the generator again") from None
        raise WriteError(current, f"{reason}; every generated file is as it was") from None
    left = []
    try:
        for path in aside:
            try:
                FS.unlink(path)
            except (OSError, KeyboardInterrupt):  # all is in place already
                left.append(os.path.relpath(path, root))
    except Exception as e:
        raise WriteFault([], written=True) from e
    return left


def _mode_of(path):
    """The permissions of the file a new text replaces, which it keeps; None for a new file."""
    try:
        return stat.S_IMODE(os.lstat(path).st_mode)
    except FileNotFoundError:
        return None


def _run_number(root, rels):
    """The number of this run's scratch files: the process's, unless a run that was killed left
    files of that number beside them (numbers of processes come again)."""
    present = set()
    for folder in {os.path.dirname(os.path.join(root, rel)) for rel in rels}:
        try:
            present.update(n for n in os.listdir(folder) if n.startswith(".gen_tables-"))
        except OSError:
            pass  # not there yet: made by the run
    run = os.getpid()
    while any(n.startswith(f".gen_tables-{run}-") for n in present):
        run += 1
    return run


def _make_folders(root, rel_dir, made, stop_point):
    path = root
    for part in rel_dir.split("/") if rel_dir else []:
        path = os.path.join(path, part)
        if not os.path.isdir(path):
            stop_point()
            FS.mkdir(path)
            made.append(path)


def _set_aside(path, aside_path, undo, aside):
    FS.replace(path, aside_path)
    undo.append(lambda: FS.replace(aside_path, path))
    aside.append(aside_path)


def _roll_back(root, undo, scratch, made):
    """Undoes a commit's steps, latest first; returns the paths that could not be restored."""
    lost = []
    for step in reversed(undo):
        try:
            step()
        except OSError as e:
            lost.append(f"{e.filename and os.path.relpath(e.filename, root)} ({e.strerror})")
    for path in scratch:
        try:
            FS.unlink(path)
        except FileNotFoundError:
            pass
        except OSError as e:
            lost.append(f"{os.path.relpath(path, root)} ({e.strerror})")
    for path in reversed(made):
        try:
            FS.rmdir(path)
        except OSError:
            pass  # not empty: it holds something that is not ours
    return lost

