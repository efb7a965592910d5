#!/usr/bin/env python3
"""tools/figures.py puts what it measured into the README as it stands when the figures are done:
an edit made meanwhile is kept, a README without its markers by then is left alone, and a failure
while writing leaves it as it was. The measurement is stood in for by one that edits the README
while it "measures", as a user would.

usage: figures_test.py
"""
import contextlib
import errno
import io
import os
import shutil
import stat
import sys
import tempfile
import unittest
from unittest import mock

ROOT = os.environ.get("ZELDB_ROOT") or os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, os.path.join(ROOT, "tools"))
import figures  # noqa: E402

BEFORE = f"""# A README

Intro.

{figures.BEGIN}
old figures
| a | b |
{figures.END}

`./dev figures` measures them again.

## What it does not do
"""
NEW = f"{figures.BEGIN}\nnew figures\n| c | d |\n{figures.END}"


def filling(opener):
    """`opener` (open, os.fdopen), whose files opened for writing fill the disk halfway through
    the first text written."""
    def open_filling(file, mode="r", *args, **kwargs):
        f = opener(file, mode, *args, **kwargs)
        if "w" not in mode:
            return f
        real_write = f.write

        def write(text):
            real_write(text[:len(text) // 2])
            f.flush()
            raise OSError(errno.ENOSPC, os.strerror(errno.ENOSPC))

        f.write = write
        return f
    return open_filling


class Figures(unittest.TestCase):
    def setUp(self):
        self.root = tempfile.mkdtemp(prefix="zeldb_figures_")
        self.addCleanup(shutil.rmtree, self.root)
        self.readme = os.path.join(self.root, "README.md")
        with open(self.readme, "w", encoding="utf-8") as f:
            f.write(BEFORE)
        os.chmod(self.readme, 0o640)

    def edit(self, old, new):
        with open(self.readme, encoding="utf-8") as f:
            text = f.read()
        self.assertIn(old, text)
        with open(self.readme, "w", encoding="utf-8") as f:
            f.write(text.replace(old, new, 1))

    def read(self):
        with open(self.readme, encoding="utf-8") as f:
            return f.read()

    def run_figures(self, meanwhile=None, full=False):
        """Runs figures.py's main, whose measurement calls `meanwhile` (the user's edit); with
        `full`, a file opened for writing takes half of what is written and then the disk is
        full. Returns (exit status, stdout, stderr)."""
        def measure(_wide):
            if meanwhile:
                meanwhile()
            return NEW

        out, err = io.StringIO(), io.StringIO()
        patches = [mock.patch.object(figures, "ROOT", self.root), mock.patch.object(figures, "measure", measure),
                   mock.patch.object(sys, "argv", ["figures.py"])]
        if full:
            patches += [mock.patch.object(figures, "open", filling(open), create=True),
                        mock.patch.object(os, "fdopen", filling(os.fdopen))]
        code = 0
        with contextlib.ExitStack() as stack:
            for p in patches:
                stack.enter_context(p)
            stack.enter_context(contextlib.redirect_stdout(out))
            stack.enter_context(contextlib.redirect_stderr(err))
            try:
                figures.main()
            except SystemExit as e:
                code = e.code
        return code, out.getvalue(), err.getvalue()

    def leftovers(self):
        return sorted(n for n in os.listdir(self.root) if n != "README.md")

    def test_the_table_is_replaced_and_an_edit_made_meanwhile_kept(self):
        def user():
            self.edit("Intro.\n", "Intro, edited while the figures ran.\n")
            self.edit("## What it does not do\n", "## What it does not do\n\nA line added meanwhile.\n")

        code, out, err = self.run_figures(user)
        self.assertEqual((code, err), (0, ""))
        self.assertEqual(self.read(), BEFORE.replace("Intro.\n", "Intro, edited while the figures ran.\n")
                         .replace(f"{figures.BEGIN}\nold figures\n| a | b |\n{figures.END}", NEW)
                         + "\nA line added meanwhile.\n")
        self.assertIn(NEW, out)
        self.assertEqual(stat.S_IMODE(os.stat(self.readme).st_mode), 0o640, "its permissions kept")
        self.assertEqual(self.leftovers(), [])

    def test_a_readme_whose_markers_went_meanwhile_is_left_alone(self):
        for marker in (figures.BEGIN, figures.END):
            with self.subTest(marker):
                self.setUp()
                code, out, err = self.run_figures(lambda: self.edit(marker, "(moved)"))
                self.assertEqual(self.read(), BEFORE.replace(marker, "(moved)", 1))
                self.assertNotEqual(code, 0)
                self.assertIn("no longer has a place for the figures", str(code))
                self.assertIn("it is left as it is; the figures are above", str(code))
                self.assertIn(NEW, out, "the figures are printed")
                self.assertEqual(self.leftovers(), [])

    def test_a_failure_while_writing_leaves_the_readme_as_it_was(self):
        code, out, err = self.run_figures(full=True)
        self.assertEqual(self.read(), BEFORE, "never cut short")
        self.assertIn("cannot write", str(code))
        self.assertIn("No space left on device; it is left as it was; the figures are above", str(code))
        self.assertIn(NEW, out)
        self.assertEqual(self.leftovers(), [], "the text written beside it is removed")


if __name__ == "__main__":
    unittest.main()
