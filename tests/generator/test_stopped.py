"""The generator stopped early: by a signal at a moment the test chooses, or killed outright, and
the next run after a kill."""
import contextlib
import fcntl
import io
import os
import re
import select
import shutil
import signal
import subprocess
import sys
import tempfile
import unittest
from concurrent.futures import ThreadPoolExecutor
from unittest import mock

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import test_gen_tables as base  # noqa: E402
from test_gen_tables import GENERATOR, Catalogue, snapshot  # noqa: E402

import gen_tables  # noqa: E402  (on the path through test_gen_tables)
from tablegen import write  # noqa: E402

# A run of the generator as a command, held at a point of its work until the test has sent it a
# signal: it writes "!" to the file descriptor READY and waits for a byte on GO. The point is one
# of "load" (importing its modules), "render" (rendering the catalogue) or an operation of its
# file system ("write", "replace", "unlink", "mkdir"; the NTH of that kind, counted from 1), or
# "none"; held as the operation begins, or with "+after" ("replace+after") once it is done. With
# AGAIN, it is held once more at the next file operation after that (putting files back).
# "write-empty" and "write-half" make the NTH new text, empty or half written, and are held there
# for a kill.
HELD_RUN = r"""
import os, sys
generator, root, point, nth, again, ready, go = sys.argv[1:8]
nth, ready, go = int(nth), int(ready), int(go)
sys.path.insert(0, os.path.dirname(generator))


def hold():
    os.write(ready, b"!")
    os.read(go, 1)


if point == "load":
    class HeldImport:
        def find_spec(self, name, path=None, target=None):
            if name == "tablegen.emit":
                hold()
            return None

    sys.meta_path.insert(0, HeldImport())
elif point == "render":
    from tablegen import emit
    real_render = emit.render

    def render(*args):
        hold()
        return real_render(*args)

    emit.render = render
elif point != "none":
    from tablegen import write
    counts, held = {}, []

    def partly(path, data, mode=None):
        with open(path, "xb") as f:
            f.write(data[:len(data) // 2] if point == "write-half" else b"")
        hold()
        raise AssertionError("only a kill may stop a run here")

    class HeldFileSystem(write.FileSystem):
        pass

    def operation(name, real):
        def run(*args):
            counts[name] = counts.get(name, 0) + 1
            if held and again == "again" and len(held) == 1:
                held.append(name)
                hold()
            elif not held and point.split("-")[0].split("+")[0] == name and counts[name] == nth:
                held.append(name)
                if point in ("write-empty", "write-half"):
                    return partly(*args)
                if point.endswith("+after"):
                    done = real(*args)
                    hold()
                    return done
                hold()
            return real(*args)
        return run

    fs = HeldFileSystem()
    for name in ("write", "replace", "unlink", "mkdir", "rmdir"):
        setattr(fs, name, operation(name, getattr(write.FileSystem, name)))
    write.FS = fs
sys.argv = [generator, "--root", root]
import runpy
runpy.run_path(generator, run_name="__main__")
"""



def name_of(signum):
    return str(gen_tables.Stopped(signum))[len("stopped by "):]


class HeldRuns(unittest.TestCase):
    """Runs of the generator held at a point of their work, on copies of a catalogue whose run
    makes a folder, writes new files, replaces some and removes others."""

    @classmethod
    def setUpClass(cls):
        cat = Catalogue()
        try:
            base.every_step(cat)
            cls.initial = tempfile.mkdtemp(prefix="gen_tables_stopped_")
            shutil.copytree(cat.root, cls.initial, dirs_exist_ok=True)
        finally:
            cat.close()
        cls.before = snapshot(cls.initial)
        # What the catalogue gives, and how many operations of each kind a run makes to write it.
        root = tempfile.mkdtemp(prefix="gen_tables_count_")
        try:
            shutil.copytree(cls.initial, root, dirs_exist_ok=True)
            fs = base.FailingFileSystem()
            with mock.patch.object(write, "FS", fs), contextlib.redirect_stdout(io.StringIO()):
                assert gen_tables.main(["--root", root]) == 0
            cls.made = fs.kinds
            cls.after = snapshot(root)
        finally:
            shutil.rmtree(root)

    @classmethod
    def tearDownClass(cls):
        shutil.rmtree(cls.initial)

    def fresh(self):
        root = tempfile.mkdtemp(prefix="gen_tables_stopped_")
        self.addCleanup(shutil.rmtree, root)
        shutil.copytree(self.initial, root, dirs_exist_ok=True)
        return root

    def nth(self, point, which):
        """The operation of a kind that `which` names: a number, "middle" or "last"."""
        if isinstance(which, int):
            return which
        made = self.made[point.split("-")[0].split("+")[0]]
        return made if which == "last" else (made + 1) // 2

    def run_held(self, root, point, nth=1, signals=(signal.SIGTERM,), again=False, locked=False, preexec=None):
        """Runs the generator on `root`, held at `point`; at each hold sends the next of `signals`
        and lets it go on. With `locked`, another run holds the repository, and the signal comes
        while this one waits for it. Returns (exit status, stdout, stderr)."""
        ready_r, ready_w = os.pipe()
        go_r, go_w = os.pipe()
        lock = None
        if locked:
            lock = os.open(root, os.O_RDONLY | os.O_DIRECTORY)
            fcntl.flock(lock, fcntl.LOCK_EX)
        try:
            proc = subprocess.Popen(
                [sys.executable, "-c", HELD_RUN, GENERATOR, root, point, str(nth), "again" if again else "",
                 str(ready_w), str(go_r)], pass_fds=(ready_w, go_r), stdout=subprocess.PIPE,
                stderr=subprocess.PIPE, preexec_fn=preexec)
        finally:
            os.close(ready_w)
            os.close(go_r)
        try:
            for signum in signals:
                if locked:
                    ready, _, _ = select.select([proc.stderr], [], [], 60)
                    self.assertTrue(ready, "the run says that it waits")
                    self.assertEqual(proc.stderr.readline().decode().rstrip("\n"), base.WAITING)
                else:
                    ready, _, _ = select.select([ready_r], [], [], 60)
                    self.assertTrue(ready and os.read(ready_r, 1) == b"!", f"the run reaches {point} {nth}")
                os.kill(proc.pid, signum)
                if signum != signal.SIGKILL:
                    os.write(go_w, b"!")
            out, err = proc.communicate(timeout=120)
        finally:
            if proc.poll() is None:
                proc.kill()
                proc.communicate()
            os.close(ready_r)
            os.close(go_w)
            if lock is not None:
                os.close(lock)
        return proc.returncode, out.decode(), err.decode()


class Stopped(HeldRuns):
    """A run stopped by a signal, at any moment: the files as they were (or, once every file is in
    place, as the catalogue gives them), a message naming the signal, the README's exit status,
    and no traceback."""

    # What a stopped run did: nothing yet, put back every file it had changed, or had written
    # every file.
    NOTHING, PUT_BACK, WRITTEN = "nothing was written", "every generated file is as it was", "every file is written"

    def assert_stopped(self, signum, result, root, outcome):
        code, out, err = result
        name = name_of(signum)
        self.assertNotIn("Traceback", err)
        if outcome == self.PUT_BACK:
            self.assertEqual(code, 3, err)
            self.assertRegex(err, rf"\Aerror: cannot write (source|platform|tests)/\S+: stopped by {re.escape(name)}; "
                                  rf"{outcome}\n\Z")
        else:
            self.assertEqual(code, 128 + signum, err)
            self.assertEqual(err, f"error: stopped by {name}; {outcome}\n")
        self.assertEqual(snapshot(root), self.after if outcome == self.WRITTEN else self.before,
                         "every file and folder as the outcome says")
        self.assertEqual(out, "")

    # Where a run is stopped, held in the middle of an operation that then ends: (point, which
    # one, the outcome). A signal during the last change waits for it, and so finds every file
    # written.
    MOMENTS = [
        ("load", 1, NOTHING),
        ("lock", 1, NOTHING),
        ("render", 1, NOTHING),
        ("mkdir", 1, PUT_BACK),
        ("mkdir+after", 1, PUT_BACK),  # (a folder made, before the run notes it)
        ("write", 1, PUT_BACK),
        ("write", "last", PUT_BACK),
        ("replace", 1, PUT_BACK),
        ("replace+after", 1, PUT_BACK),  # (a file set aside, before the run notes how to undo it)
        ("replace+after", 2, PUT_BACK),  # (a new text in place, the same)
        ("replace", "middle", PUT_BACK),
        ("replace", "last", WRITTEN),  # (setting aside the file no longer generated)
        ("unlink", 1, WRITTEN),  # (what was set aside, once all is in place)
    ]

    def test_a_signal_at_each_moment_of_a_run(self):
        self.assertGreater(self.made["replace"], 4, "the run replaces and removes files")
        for signum in (signal.SIGINT, signal.SIGTERM, signal.SIGHUP):
            for point, which, outcome in self.MOMENTS:
                with self.subTest(signal=name_of(signum), point=point, which=which):
                    root = self.fresh()
                    nth = self.nth(point, which)
                    if point == "lock":
                        result = self.run_held(root, "none", signals=(signum,), locked=True)
                    else:
                        result = self.run_held(root, point, nth, signals=(signum,))
                    self.assert_stopped(signum, result, root, outcome)

    def test_every_signal_that_ends_a_process_ends_a_run_as_ctrl_c_does(self):
        # The signals the README names (the real-time ones as a range) are those the run catches.
        with open(os.path.join(base.ROOT, "README.md"), encoding="utf-8") as f:
            readme = " ".join(f.read().split())
        said = re.search(r"A signal ends a run as Ctrl-C does, (.*?) It says which signal stopped it", readme)
        self.assertIsNotNone(said, "the README says which signals end a run")
        named = re.findall(r"SIG[A-Z0-9]+", said.group(1))
        self.assertEqual(named[-2:], ["SIGRTMIN", "SIGRTMAX"], "the real-time signals, from SIGRTMIN to SIGRTMAX")
        caught = [name_of(s) for s in gen_tables.STOPPING]
        self.assertEqual(sorted(named[:-2]), sorted(n for n in caught if not n.startswith("SIGRT")))
        self.assertEqual(len(caught) - len(named[:-2]), signal.SIGRTMAX - signal.SIGRTMIN + 1)
        middle = self.nth("replace", "middle")

        def stop(signum):
            root = self.fresh()
            return signum, root, self.run_held(root, "replace", middle, signals=(signum,))

        with ThreadPoolExecutor(4) as pool:
            for signum, root, result in pool.map(stop, gen_tables.STOPPING):
                with self.subTest(signal=name_of(signum)):
                    self.assert_stopped(signum, result, root, self.PUT_BACK)

    def test_a_second_signal_while_files_are_put_back_changes_nothing(self):
        root = self.fresh()
        result = self.run_held(root, "replace", self.nth("replace", "middle"),
                               signals=(signal.SIGTERM, signal.SIGINT), again=True)
        self.assert_stopped(signal.SIGTERM, result, root, self.PUT_BACK)

    def test_a_signal_ignored_from_the_start_stays_ignored(self):
        # As nohup leaves SIGHUP: the run goes on and writes its files.
        root = self.fresh()
        code, out, err = self.run_held(root, "replace", 1, signals=(signal.SIGHUP,),
                                       preexec=lambda: signal.signal(signal.SIGHUP, signal.SIG_IGN))
        self.assertEqual((code, err), (0, ""))
        self.assertEqual(snapshot(root), self.after)


class Killed(HeldRuns):
    """A run killed outright (SIGKILL) at a moment the test chooses: whatever it left, the next run
    writes the tree the catalogue gives and removes the scratch files, naming them, and a check
    before it does not call the tree current."""

    # (point, which one): a new text made but empty, or half written; each step of replacing
    # (a file set aside, its new text not yet in place, and the reverse); every file in place
    # with what was set aside still there.
    MOMENTS = [("write-empty", 1), ("write-half", 2), ("write", "last"), ("replace", 1), ("replace", 2),
               ("replace", "middle"), ("replace", "last"), ("unlink", 1), ("unlink", "last")]

    def test_the_run_after_a_kill_recovers_the_tree(self):
        for point, which in self.MOMENTS:
            with self.subTest(point=point, which=which):
                root = self.fresh()
                code, out, err = self.run_held(root, point, self.nth(point, which), signals=(signal.SIGKILL,))
                self.assertEqual((code, out, err), (-signal.SIGKILL, "", ""))
                files = snapshot(root)[0]
                scratch = sorted(rel for rel in files if base.is_scratch(rel))
                self.assertTrue(scratch, "the kill left scratch files")
                if point == "write-empty":
                    self.assertIn(b"", [files[rel] for rel in scratch], "an empty one among them")
                check = subprocess.run([sys.executable, GENERATOR, "--root", root, "--check"], capture_output=True,
                                       text=True, timeout=120)
                self.assertEqual(check.returncode, 1, check.stderr)
                for rel in scratch:
                    self.assertIn(f"no longer generated: {rel} (left by a run of the generator that did not finish)\n",
                                  check.stderr)
                self.assertNotIn("left in place", check.stderr)
                again = subprocess.run([sys.executable, GENERATOR, "--root", root], capture_output=True, text=True,
                                       timeout=120)
                self.assertEqual((again.returncode, again.stderr), (0, ""))
                removed = [line[len("removed: "):] for line in again.stdout.splitlines() if line.startswith("removed: ")]
                self.assertEqual(sorted(set(scratch) - set(removed)), [], "each scratch file is named")
                self.assertEqual(snapshot(root), self.after, "the tree the catalogue gives")

    def test_scratch_files_beside_a_current_tree_are_not_current(self):
        # What a kill leaves while the next run has nothing else to write (the catalogue edit
        # was taken back): an empty new text, a half written one, a text set aside. A link or a
        # folder of such a name is somebody's.
        cat = Catalogue()
        self.addCleanup(cat.close)
        self.assertEqual(cat.run()[0], 0)
        before = snapshot(cat.root)
        alpha = cat.read("source/include/Db/Tbl/Alpha")
        scratch = {"source/tbl/.gen_tables-7-0-new": "", "source/include/Db/Tbl/.gen_tables-7-1-new": alpha[3:40],
                   "platform/tbl/.gen_tables-7-2-old": alpha}
        for rel, text in scratch.items():
            cat.write(rel, text)
        os.symlink("Alpha", os.path.join(cat.root, "source/include/Db/Tbl/.gen_tables-7-3-new"))
        os.mkdir(os.path.join(cat.root, "tests/generated/.gen_tables-7-4-old"))
        code, err = cat.run("--check")
        self.assertEqual(code, 1, err)
        self.assertEqual(err.splitlines(), [
            "note: source/include/Db/Tbl/.gen_tables-7-3-new: left in place: the generator did not write it",
            "note: tests/generated/.gen_tables-7-4-old: left in place: the generator did not write it"] + [
            f"no longer generated: {rel} (left by a run of the generator that did not finish)"
            for rel in sorted(scratch)] + [
            "generated files differ from the catalogue; run: python3 tools/gen_tables.py"])
        code, out, err = cat.run_all()
        self.assertEqual(code, 0, err)
        self.assertEqual(out.splitlines(), [f"removed: {rel}" for rel in sorted(scratch)] +
                         ["3 tables; 0 file(s) written, 3 removed"])
        files, folders = snapshot(cat.root)
        self.assertEqual(set(files) - set(before[0]), {"source/include/Db/Tbl/.gen_tables-7-3-new"})
        self.assertEqual(folders - before[1], {"tests/generated/.gen_tables-7-4-old"})


if __name__ == "__main__":
    unittest.main()
