"""Putting the generated files in place, all or nothing, and removing only what the generator
wrote."""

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
# What a run keeps beside a file while it replaces it, removed by the same run (a run that was
# killed leaves them marked, for the next run to remove). Short names: a table's own name may
# already be as long as a file name can be.
SCRATCH = re.compile(r"\.gen_tables-[0-9]+-[0-9]+-(new|old)\Z")


class WriteError(Exception):
    """A generated path that cannot be written, and why."""

    def __init__(self, rel, reason):
        super().__init__(f"{rel}: {reason}")
        self.rel = rel
        self.reason = reason


def _write_new(path, data):
    with open(path, "xb") as f:
        f.write(data)


class FileSystem:
    """The operations by which a run changes files (a test makes one of them fail)."""

    write = staticmethod(_write_new)  # (path, bytes): creates the file; it must not exist
    replace = staticmethod(os.replace)
    unlink = staticmethod(os.unlink)
    mkdir = staticmethod(os.mkdir)
    rmdir = staticmethod(os.rmdir)


FS = FileSystem()


def _marked(path):
    """Whether a regular file starts with the generator's mark."""
    try:
        with open(path, "rb") as f:
            first = f.readline(1024)
    except OSError:
        return False
    return MARK.match(first.rstrip(b"\n")) is not None


def _blocking_parent(root, rel):
    """The first folder on the way to `rel` that is something else, or None."""
    parts = rel.split("/")[:-1]
    for i in range(1, len(parts) + 1):
        prefix = "/".join(parts[:i])
        path = os.path.join(root, prefix)
        if os.path.lexists(path) and not os.path.isdir(path):
            return prefix
    return None


def current_bytes(root, rel):
    """What stands at a generated path now: its bytes, or None when nothing does. Raises
    WriteError when the path cannot hold a generated file."""
    blocking = _blocking_parent(root, rel)
    if blocking is not None:
        raise WriteError(rel, f"{blocking} is not a folder")
    path = os.path.join(root, rel)
    try:
        st = os.stat(path)
    except FileNotFoundError:
        return None
    except OSError as e:
        raise WriteError(rel, e.strerror)
    if stat.S_ISDIR(st.st_mode):
        raise WriteError(rel, "a folder stands in its place")
    if not stat.S_ISREG(st.st_mode):
        raise WriteError(rel, "it is not a regular file")
    try:
        with open(path, "rb") as f:
            return f.read()
    except OSError as e:
        raise WriteError(rel, f"cannot read it: {e.strerror}")


def survey(root, files):
    """What stands in the generated folders beside `files`: (stale, foreign). Stale files were
    written by an earlier run and are no longer produced; foreign entries (files, folders) are
    somebody else's."""
    stale, foreign = [], []
    for d, pattern in GENERATED_NAMES.items():
        full = os.path.join(root, d)
        if not os.path.isdir(full):
            continue
        for name in sorted(os.listdir(full)):
            rel = f"{d}/{name}"
            if rel in files:
                continue
            path = os.path.join(full, name)
            ours = pattern.match(name) or SCRATCH.match(name)
            if ours and os.path.isfile(path) and not os.path.islink(path) and _marked(path):
                stale.append(rel)
            else:
                foreign.append(rel)
    return sorted(stale), sorted(foreign)


def generated_paths(root):
    """The files of the generated folders that a run of the generator wrote."""
    return set(survey(root, set())[0])


def commit(root, changes, removals):
    """Writes `changes` ({path: bytes}) and removes `removals`, all or nothing: each new text is
    first written beside its target; then each target is set aside and replaced, and each
    removal set aside; the files set aside are deleted once all is in place. A failure on the
    way puts back every file as it was and raises WriteError, whose reason says so. Returns the
    paths of files set aside that could not be deleted (scratch files that the next run
    removes)."""
    number = {rel: i for i, rel in enumerate(sorted(changes) + list(removals))}

    def beside(rel, kind):
        folder = os.path.dirname(os.path.join(root, rel))
        return os.path.join(folder, f".gen_tables-{os.getpid()}-{number[rel]}-{kind}")

    made, scratch, undo, aside = [], [], [], []
    current = None
    try:
        for rel in sorted(changes):
            current = rel
            _make_folders(root, os.path.dirname(rel), made)
            new = beside(rel, "new")
            scratch.append(new)
            FS.write(new, changes[rel])
        for rel in sorted(changes):
            current = rel
            target = os.path.join(root, rel)
            existed = os.path.lexists(target)
            if existed:
                _set_aside(target, beside(rel, "old"), undo, aside)
            FS.replace(beside(rel, "new"), target)
            if not existed:
                undo.append(lambda target=target: FS.unlink(target))
        for rel in removals:
            current = rel
            _set_aside(os.path.join(root, rel), beside(rel, "old"), undo, aside)
    except BaseException as e:
        lost = _roll_back(root, undo, scratch, made)
        if isinstance(e, KeyboardInterrupt):
            reason = "interrupted"
        elif isinstance(e, OSError):
            reason = e.strerror or str(e)
        else:
            raise
        if lost:
            raise WriteError(current, f"{reason}; these could not be put back as they were: "
                                      f"{', '.join(lost)}; run the generator again") from None
        raise WriteError(current, f"{reason}; every generated file is as it was") from None
    left = []
    for path in aside:
        try:
            FS.unlink(path)
        except (OSError, KeyboardInterrupt):  # all is in place already
            left.append(os.path.relpath(path, root))
    return left


def _make_folders(root, rel_dir, made):
    path = root
    for part in rel_dir.split("/") if rel_dir else []:
        path = os.path.join(path, part)
        if not os.path.isdir(path):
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

