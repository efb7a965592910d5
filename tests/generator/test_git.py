"""The generator in a team's repository, with git itself: after a merge that leaves git's
conflict markers in the generated files, and in a checkout made with CRLF line ends."""
import os
import shutil
import subprocess
import sys
import tempfile
import unittest

ROOT = os.environ.get("ZELDB_ROOT") or os.path.dirname(os.path.dirname(os.path.dirname(
    os.path.abspath(__file__))))
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import test_gen_tables as generator  # noqa: E402  (its test catalogue, and a way to run it)

GIT = shutil.which("git")
# git as on a machine without any configuration of its own: what a developer's configuration
# says (conflict style, line ends, signing, hooks) does not reach the test.
ENV = {k: v for k, v in os.environ.items() if not k.startswith("GIT_")}
ENV.update(GIT_CONFIG_GLOBAL=os.devnull, GIT_CONFIG_NOSYSTEM="1", GIT_AUTHOR_NAME="Test",
           GIT_AUTHOR_EMAIL="test@example.com", GIT_COMMITTER_NAME="Test",
           GIT_COMMITTER_EMAIL="test@example.com", GIT_TERMINAL_PROMPT="0")


def git(cwd, *args, check=True):
    result = subprocess.run([GIT, *args], cwd=cwd, env=ENV, capture_output=True, text=True)
    if check and result.returncode != 0:
        raise AssertionError(f"git {' '.join(args)}: exit {result.returncode}\n{result.stdout}{result.stderr}")
    return result


def subsystem_file(number, *classes):
    return f"subsystem = {number}\n" + "".join(generator.UNDEFINED_DELTA.replace("Delta", c) for c in classes)


def tree(root):
    """Every file and folder below a root but git's own."""
    files, folders = generator.snapshot(root)
    return ({rel: data for rel, data in files.items() if not rel.startswith(".git/")},
            {rel for rel in folders if rel != ".git" and not rel.startswith(".git/")})


@unittest.skipIf(GIT is None, "git is not installed")
class MergedBranches(unittest.TestCase):
    """Two branches each add a subsystem, and commit what the generator made of it; their merge
    leaves conflict markers in the generated files that both changed. Once the catalogue is
    merged by hand, a run writes the merged catalogue's files, saying which held markers."""

    def setUp(self):
        self.cat = generator.Catalogue()
        self.addCleanup(self.cat.close)

    def commit_run(self, message):
        code, err = self.cat.run()
        self.assertEqual(code, 0, err)
        git(self.cat.root, "add", "-A")
        git(self.cat.root, "commit", "-q", "-m", message)

    def merge(self, one, two, style):
        """Makes branches one and two from the test catalogue, each with its files written by
        `one` or `two` ({path: text}) and generated, and merges one into two in a conflict style;
        returns the paths that conflict."""
        git(self.cat.root, "init", "-q", "-b", "base")
        self.commit_run("base")
        for branch, files in (("one", one), ("two", two)):
            git(self.cat.root, "checkout", "-q", "-b", branch, "base")
            for rel, text in files.items():
                if text is None:
                    os.remove(os.path.join(self.cat.root, rel))
                else:
                    self.cat.write(rel, text)
            self.commit_run(branch)
        result = git(self.cat.root, "-c", f"merge.conflictStyle={style}", "merge", "-q", "one", check=False)
        self.assertNotEqual(result.returncode, 0, "the merge conflicts")
        return git(self.cat.root, "diff", "--name-only", "--diff-filter=U").stdout.split()

    def resolve(self, files):
        """Writes the catalogue's files as the merge's author resolves them; returns the tree a
        fresh generation from that catalogue gives."""
        for rel, text in files.items():
            self.cat.write(rel, text)
        fresh = generator.Catalogue()
        self.addCleanup(fresh.close)
        shutil.rmtree(os.path.join(fresh.root, "schema"))
        shutil.copytree(os.path.join(self.cat.root, "schema"), os.path.join(fresh.root, "schema"))
        self.assertEqual(fresh.run(), (0, ""))
        return tree(fresh.root)

    def test_a_merge_of_two_new_subsystems_is_generated_anew(self):
        gamma = '  ["Gamma", 3, "Gamma"],\n'
        one = {"schema/04-one.toml": subsystem_file(4, "Delta"),
               "schema/order.toml": generator.ORDER.replace(gamma, gamma + '  ["Delta", 4, "Delta"],\n')}
        two = {"schema/05-two.toml": subsystem_file(5, "Epsilon"),
               "schema/order.toml": generator.ORDER.replace(gamma, gamma + '  ["Epsilon", 5, "Epsilon"],\n')}
        order = generator.ORDER.replace(gamma, gamma + '  ["Delta", 4, "Delta"],\n  ["Epsilon", 5, "Epsilon"],\n')
        for style in ("merge", "diff3"):
            with self.subTest(style=style):
                self.setUp()
                conflicted = self.merge(one, two, style)
                generated = sorted(set(conflicted) - {"schema/order.toml"})
                # Both changed the units' head comment ("subsystems 2 to 4", "2 to 5"): those
                # begin with a conflict; the list of tables has one further on.
                self.assertEqual(generated, ["platform/tbl/Tables1.cpp", "source/tbl/TableList.h",
                                             "source/tbl/Tables1.cpp", "tests/generated/TableProbes1.cpp"])
                with open(os.path.join(self.cat.root, "platform/tbl/Tables1.cpp")) as f:
                    self.assertTrue(f.readline().startswith("<<<<<<< "))
                expected = self.resolve({"schema/order.toml": order})
                code, err = self.cat.run("--check")
                self.assertEqual(code, 1, err)
                for rel in generated:
                    self.assertIn(f"out of date: {rel} (it holds git's conflict markers)\n", err)
                code, out, err = self.cat.run_all()
                self.assertEqual((code, err), (0, "".join(
                    f"note: {rel}: held git's conflict markers; written anew from the catalogue\n"
                    for rel in generated)))
                self.assertEqual(out, "5 tables; 4 file(s) written, 0 removed\n")
                self.assertEqual(tree(self.cat.root), expected)

    def test_a_conflicted_file_that_the_merged_catalogue_no_longer_gives_is_removed(self):
        # Both branches move table Gamma into their new subsystem; the merge drops it.
        one = {"schema/03-other.toml": None, "schema/04-one.toml": subsystem_file(4, "Gamma", "Delta"),
               "schema/order.toml": generator.ORDER.replace('["Gamma", 3, "Gamma"]',
                                                            '["Gamma", 4, "Gamma"],\n  ["Delta", 4, "Delta"]')}
        two = {"schema/03-other.toml": None, "schema/05-two.toml": subsystem_file(5, "Gamma", "Epsilon"),
               "schema/order.toml": generator.ORDER.replace('["Gamma", 3, "Gamma"]',
                                                            '["Gamma", 5, "Gamma"],\n  ["Epsilon", 5, "Epsilon"]')}
        conflicted = self.merge(one, two, "diff3")
        self.assertIn("source/include/Db/Tbl/Gamma", conflicted)
        with open(os.path.join(self.cat.root, "source/include/Db/Tbl/Gamma")) as f:
            self.assertTrue(f.readline().startswith("<<<<<<< "), "the file begins with the conflict")
        expected = self.resolve({
            "schema/04-one.toml": subsystem_file(4, "Delta"), "schema/05-two.toml": subsystem_file(5, "Epsilon"),
            "schema/order.toml": generator.ORDER.replace('["Gamma", 3, "Gamma"]',
                                                         '["Delta", 4, "Delta"],\n  ["Epsilon", 5, "Epsilon"]')})
        code, err = self.cat.run("--check")
        self.assertEqual(code, 1, err)
        self.assertIn("no longer generated: source/include/Db/Tbl/Gamma (it holds git's conflict markers)\n", err)
        code, out, err = self.cat.run_all()
        self.assertEqual(code, 0, err)
        self.assertIn("note: source/include/Db/Tbl/Gamma: held git's conflict markers; removed: the catalogue "
                      "no longer gives it\n", err)
        self.assertTrue(out.startswith("removed: source/include/Db/Tbl/Gamma\n"), out)
        self.assertEqual(tree(self.cat.root), expected)


@unittest.skipIf(GIT is None, "git is not installed")
class OtherLineEnds(unittest.TestCase):
    """A clone made with core.autocrlf=true (as on Windows) has the line ends the repository
    says its files have."""

    def test_a_clone_that_would_have_crlf_line_ends_has_lf_ones(self):
        tmp = tempfile.mkdtemp(prefix="zeldb_crlf_")
        self.addCleanup(shutil.rmtree, tmp)
        # The repository's files as they stand, committed afresh.
        source, clone = os.path.join(tmp, "source"), os.path.join(tmp, "clone")
        shutil.copytree(ROOT, source, symlinks=True, ignore=lambda folder, names: [
            n for n in names if n in (".git", "__pycache__") or (folder == ROOT and n.startswith("build"))])
        git(source, "init", "-q")
        git(source, "add", "-A")
        git(source, "commit", "-q", "-m", "the repository")
        git(tmp, "-c", "core.autocrlf=true", "clone", "-q", source, clone)
        with open(os.path.join(clone, "dev"), "rb") as f:
            self.assertNotIn(b"\r", f.read())
        result = subprocess.run([sys.executable, "tools/gen_tables.py", "--check"], cwd=clone,
                                capture_output=True, text=True)
        self.assertEqual((result.returncode, result.stdout, result.stderr), (0, "", ""))
        result = subprocess.run(["./dev"], cwd=clone, capture_output=True, text=True)
        self.assertEqual((result.returncode, result.stdout, result.stderr),
                         (2, "", "usage: ./dev main | test | bench | figures | generate\n"))


if __name__ == "__main__":
    unittest.main()
