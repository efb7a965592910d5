#!/usr/bin/env python3
"""./dev on a copy of the repository: it builds nothing from table code that is not that of the
catalogue, and nothing left in a build directory's cache by hand reaches what it builds.

Each run stops where ./dev would start building: cmake is a wrapper that logs its calls, passes
configurations to the real cmake and refuses to build.

usage: dev_test.py [CMAKE]
"""
import os
import shutil
import subprocess
import sys
import tempfile
import unittest

ROOT = os.environ.get("ZELDB_ROOT") or os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "generator"))
from old_pythons import old_pythons  # noqa: E402

CMAKE = shutil.which("cmake")
STOPPED = 97  # the wrapper's exit status when asked to build


class Dev(unittest.TestCase):
    def setUp(self):
        self.tmp = tempfile.mkdtemp(prefix="zeldb_dev_")
        self.root = os.path.join(self.tmp, "repo")
        shutil.copytree(ROOT, self.root, symlinks=True, ignore=self.ignored)
        bin_dir = os.path.join(self.tmp, "bin")
        os.mkdir(bin_dir)
        self.log = os.path.join(self.tmp, "cmake.log")
        wrapper = os.path.join(bin_dir, "cmake")
        with open(wrapper, "w") as f:
            f.write("#!/usr/bin/env bash\n"
                    f'echo "$*" >> "{self.log}"\n'
                    f'for a in "$@"; do [ "$a" = --build ] && exit {STOPPED}; done\n'
                    f'exec "{CMAKE}" "$@"\n')
        os.chmod(wrapper, 0o755)
        self.env = dict(os.environ, PATH=bin_dir + os.pathsep + os.environ["PATH"])

    def tearDown(self):
        shutil.rmtree(self.tmp)

    @staticmethod
    def ignored(folder, names):
        top = folder == ROOT
        return [n for n in names if n in (".git", "__pycache__") or (top and n.startswith("build"))]

    def dev(self, *args):
        result = subprocess.run([os.path.join(self.root, "dev"), *args], env=self.env,
                                capture_output=True, text=True)
        return result.returncode, result.stdout + result.stderr

    def calls(self):
        if not os.path.exists(self.log):
            return []
        with open(self.log) as f:
            return f.read().splitlines()

    def edit_catalogue(self, old='revision = "1.47.210.2"', new='revision = "1.48"'):
        path = os.path.join(self.root, "schema", "02-clients.toml")
        with open(path) as f:
            text = f.read()
        self.assertIn(old, text)
        with open(path, "w") as f:
            f.write(text.replace(old, new, 1))

    def test_a_catalogue_edited_without_generating_stops_before_any_build(self):
        self.edit_catalogue()
        for command in ("main", "test"):
            with self.subTest(command):
                code, out = self.dev(command)
                self.assertEqual(code, 1, out)
                self.assertIn("out of date: source/include/Db/Tbl/APP_AppCompat", out)
                self.assertIn("run ./dev generate", out)
                self.assertEqual(self.calls(), [], "cmake is never called")
        code, out = self.dev("generate")
        self.assertEqual(code, 0, out)
        code, out = self.dev("main")
        self.assertEqual(code, STOPPED, out)

    def test_a_catalogue_the_generator_refuses_is_to_be_mended_not_generated(self):
        self.edit_catalogue('["type", "i"],', '["type", "q"],')
        for command in ("main", "test"):
            with self.subTest(command):
                code, out = self.dev(command)
                self.assertEqual(code, 1, out)
                self.assertIn("columns[1]: column type: bad token 'q'", out)
                self.assertIn("stopped before building: the generator refuses the catalogue (above); mend "
                              "schema/ where it says, then run ./dev again", out)
                self.assertNotIn("./dev generate", out)
                self.assertEqual(self.calls(), [], "cmake is never called")

    def test_a_fault_of_the_generator_is_named_as_one(self):
        emit = os.path.join(self.root, "tools", "tablegen", "emit.py")
        with open(emit) as f:
            text = f.read()
        slip = "return [tables[c] for c, _, _ in order]"
        self.assertIn(slip, text)
        with open(emit, "w") as f:
            f.write(text.replace(slip, slip.replace("tables[", "tabels["), 1))
        for command in ("main", "test"):
            with self.subTest(command):
                code, out = self.dev(command)
                self.assertEqual(code, 1, out)
                self.assertIn("error: the generator itself failed (NameError: name 'tabels' is not defined)", out)
                self.assertIn("stopped before building: the generator itself failed (exit status 4), a fault of "
                              "its own code (above), not of schema/", out)
                self.assertNotIn("./dev generate", out)
                self.assertEqual(self.calls(), [], "cmake is never called")
        code, out = self.dev("generate")
        self.assertEqual(code, 4, out)

    def test_an_older_python_is_named_not_generated_around(self):
        pythons = old_pythons()
        if not pythons:
            self.skipTest("no Python older than 3.11 on this machine")
        path, executable, version = pythons[0]
        os.symlink(path, os.path.join(self.tmp, "bin", "python3"))
        # (Installing the distribution's python3 would not make it newer.)
        apt = os.path.join(self.tmp, "bin", "apt-get")
        with open(apt, "w") as f:
            f.write("#!/bin/sh\necho apt-get must not be run >&2\nexit 1\n")
        os.chmod(apt, 0o755)
        code, out = self.dev("main")
        self.assertEqual(code, 1, out)
        self.assertIn(f"error: the generator needs Python 3.11 or later (for tomllib); this is Python {version}",
                      out)
        self.assertIn("stopped before building: the generator needs Python 3.11 or later as python3 (above)", out)
        self.assertNotIn("./dev generate", out)
        self.assertNotIn("installing", out, "a python3 that is there is not installed again")
        self.assertEqual(self.calls(), [], "cmake is never called")

    def test_settings_left_in_a_build_directory_do_not_reach_the_build(self):
        build = os.path.join(self.root, "build")
        subprocess.run([CMAKE, "-S", self.root, "-B", build, "-DCMAKE_CXX_FLAGS=-DZELDB_BY_HAND",
                        "-DCMAKE_SHARED_LINKER_FLAGS=-Wl,--by-hand", "-DZELDB_WERROR=OFF"],
                       check=True, capture_output=True)
        code, out = self.dev("main")
        self.assertEqual(code, STOPPED, out)
        with open(os.path.join(build, "CMakeCache.txt")) as f:
            cache = f.read()
        by_hand = [line for line in cache.splitlines() if "BY_HAND" in line or "--by-hand" in line]
        self.assertEqual(by_hand, [], "settings made by hand are gone")
        self.assertIn("ZELDB_WERROR:BOOL=ON", cache)


if __name__ == "__main__":
    if len(sys.argv) > 1:
        CMAKE = sys.argv.pop(1)
    unittest.main()
