"""The generator under mutated catalogues. Random one-line changes of a real schema file (or of
the fixed order) are either accepted or refused with exit 2 and a located problem per line, never
with a traceback: each line names its file and the table and field (or the line and column of a
TOML syntax error), the closing count equals the lines, and nothing is written; for a few
accepted mutants the changed table's header compiles. The representative changes of
mutant_cases.py are replayed with the problem each must give, or accepted.

Each run holds one subsystem file and the fixed order cut to that file's tables.
ZELDB_MUTANTS sets the number of random mutants (default 150), ZELDB_MUTATION_SEED the seed.
"""
import contextlib
import io
import os
import random
import re
import shutil
import subprocess
import sys
import tempfile
import tomllib
import unittest

ROOT = os.environ.get("ZELDB_ROOT") or os.path.dirname(os.path.dirname(os.path.dirname(
    os.path.abspath(__file__))))
sys.path.insert(0, os.path.join(ROOT, "tools"))
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import gen_tables  # noqa: E402
import mutant_cases  # noqa: E402

SCHEMA = os.path.join(ROOT, "schema")
COUNT = int(os.environ.get("ZELDB_MUTANTS", "150"))
SEED = int(os.environ.get("ZELDB_MUTATION_SEED", "20261216"))
COMPILED = 3  # accepted mutants whose changed header is compiled
# A located problem: a table's field, an entry of the fixed order, a field of the file itself, or
# a TOML syntax error at its line and column.
LOCATED = re.compile(r"error: schema/[\w.-]+\.toml: (?:"
                     r"table (?:\w+|#\d+): [\w\[\]]+: \S"
                     r"|tables(?:\[\d+\])?: \S"
                     r"|(?!table )[^\s:]+: \S"
                     r"|not valid TOML: .*\(at line \d+, column \d+[,)])")
SUMMARY = re.compile(r"(\d+) problem\(s\) in the catalogue; nothing was written")
GENERATED_DIRS = ("source", "platform", "tests")

# Replacement values: other strings, numbers, tokens and names, well and badly formed.
VALUES = ['""', '" "', '"x"', '"i"', '"s"', '"s0"', '"s1"', '"s4097"', '"u1024"', '"u1025"',
          '"q"', '"b7"', '"t"', '"zero"', '"strncpy_s"', '"memset"', '"int"', '"delete"',
          '"NULL"', '"m_row"', '"id"', '"ID"', '" id"', '"id\\t"', '"a b"', '"1.2"', '"1.2.3"',
          '"x.y"', '"\\u00e9"', '"a\\"b"', '"a\\\\b"', '"\\n"', '"\\t"', '"APP_Client"', '0',
          '-1', '1', '65536', 'true', '[]', '[[]]', '["id"]', '[["id", "i"]]', '[["id"]]', '{}',
          '{ references = "T" }', '1.5']


def schema_files():
    return sorted(f for f in os.listdir(SCHEMA) if f.endswith(".toml") and f != "order.toml")


def read(name):
    with open(os.path.join(SCHEMA, name), encoding="utf-8") as f:
        return f.read()


def order_for(name, order=None):
    """The fixed order cut to the tables of one subsystem file: its other lines, and the entries
    (one a line) of those tables."""
    classes = {t.get("class") for t in tomllib.loads(read(name)).get("table", [])}
    lines = (order if order is not None else read("order.toml")).split("\n")
    entry = re.compile(r'\s*\["([^"]*)"')
    return "\n".join(line for line in lines
                     if not entry.match(line) or entry.match(line).group(1) in classes)


def mutate(text, rng):
    """One random change to a TOML text: a line dropped, duplicated or its value altered, a
    token, length or name changed, or the text cut short."""
    lines = text.split("\n")
    kind = rng.choice(["drop", "duplicate", "value", "token", "name", "truncate", "swap"])
    i = rng.randrange(len(lines))
    if kind == "drop":
        del lines[i]
    elif kind == "duplicate":
        lines.insert(i, lines[i])
    elif kind == "swap" and i + 1 < len(lines):
        lines[i], lines[i + 1] = lines[i + 1], lines[i]
    elif kind == "truncate":
        return text[:rng.randrange(len(text))]
    elif kind == "value" and " = " in lines[i]:
        key = lines[i].split(" = ", 1)[0]
        lines[i] = f"{key} = {rng.choice(VALUES)}"
    else:
        strings = list(re.finditer(r'"([^"\\]*)"', lines[i]))
        if not strings:
            return "\n".join(lines)
        m = rng.choice(strings)
        old = m.group(1)
        if kind == "token":
            new = rng.choice(["i", "x", "b", "f", "t", "s", "u", "s2", "s1", "u5", "u4", "z", "s-1",
                              "s99999999999", old + "|", old.upper()])
        else:
            new = rng.choice([old.upper(), old.lower(), old + "_", " " + old, old + " ", "",
                              old[:-1], old + old, "class", "m_" + old, old.replace("_", "")])
        lines[i] = lines[i][:m.start(1)] + new + lines[i][m.end(1):]
    return "\n".join(lines)


class Root:
    """A throwaway repository root: the fixed order and one subsystem file."""

    def __init__(self, order, name, text):
        self.path = tempfile.mkdtemp(prefix="gen_mutant_")
        os.makedirs(os.path.join(self.path, "schema"))
        with open(os.path.join(self.path, "schema", "order.toml"), "w", encoding="utf-8") as f:
            f.write(order)
        with open(os.path.join(self.path, "schema", name), "w", encoding="utf-8") as f:
            f.write(text)

    def written(self):
        found = []
        for d in GENERATED_DIRS:
            for base, _, names in os.walk(os.path.join(self.path, d)):
                found += [os.path.relpath(os.path.join(base, n), self.path) for n in names]
        return found

    def run(self):
        err, out = io.StringIO(), io.StringIO()
        with contextlib.redirect_stderr(err), contextlib.redirect_stdout(out):
            code = gen_tables.main(["--root", self.path])
        return code, err.getvalue()

    def close(self):
        shutil.rmtree(self.path)


def changed_tables(original, mutated):
    """SQL names of the tables whose entries differ between two texts that both parse."""
    try:
        a = {t.get("class"): t for t in tomllib.loads(original).get("table", [])}
        b = {t.get("class"): t for t in tomllib.loads(mutated).get("table", [])}
    except (tomllib.TOMLDecodeError, AttributeError):
        return []
    return [t["sql"] for c, t in b.items() if isinstance(t, dict) and a.get(c) != t
            and isinstance(t.get("sql"), str)]


def compiles(root, sql):
    source = os.path.join(root, "check.cpp")
    with open(source, "w") as f:
        f.write(f'#include "Db/Tbl/{sql}"\n')
    cxx = os.environ.get("CXX", "g++")
    result = subprocess.run(
        [cxx, "-std=c++17", "-fsyntax-only", "-Wall", "-Wextra", "-Werror",
         "-I", os.path.join(root, "source/include"), "-I", os.path.join(ROOT, "source/include"),
         "-I", os.path.join(ROOT, "platform/include"), source],
        capture_output=True, text=True)
    return result.returncode == 0, result.stderr


class MutatedCatalogues(unittest.TestCase):
    def check_run(self, order, name, text, what):
        """Runs the generator over one mutant; returns the root when it succeeded."""
        root = Root(order, name, text)
        try:
            code, err = root.run()
        except Exception as e:  # a crash, not a clean refusal
            root.close()
            self.fail(f"{what}: the generator raised {type(e).__name__}: {e}")
        self.assertIn(code, (0, 2), f"{what}: exit {code}\n{err}")
        self.assertNotIn("Traceback", err, what)
        if code == 2:
            lines = err.strip().split("\n")
            summary = SUMMARY.fullmatch(lines[-1])
            self.assertTrue(summary, f"{what}: {lines[-1]}")
            self.assertEqual(int(summary.group(1)), len(lines) - 1, f"{what}: the count\n{err}")
            for line in lines[:-1]:
                self.assertRegex(line, LOCATED, f"{what}: not located")
            self.assertEqual(root.written(), [], f"{what}: nothing written")
            root.close()
            return None, err
        return root, err

    def test_random_mutants_are_accepted_or_refused_cleanly(self):
        rng = random.Random(SEED)
        files = schema_files()
        compiled = accepted = 0
        for n in range(COUNT):
            name = rng.choice(files)
            if rng.random() < 0.1:
                text, order = read(name), mutate(order_for(name), rng)
            else:
                text, order = mutate(read(name), rng), order_for(name)
            with self.subTest(mutant=n, file=name, seed=SEED):
                what = f"mutant {n} of {name} (seed {SEED})"
                root, _ = self.check_run(order, name, text, what)
                if root is None:
                    continue
                accepted += 1
                try:
                    if compiled < COMPILED:
                        for sql in changed_tables(read(name), text)[:1]:
                            ok, errors = compiles(root.path, sql)
                            self.assertTrue(ok, f"{what}: the header of {sql} does not compile:\n"
                                                f"{errors}")
                            compiled += 1
                finally:
                    root.close()
        print(f"\n{COUNT} mutants (seed {SEED}): {accepted} accepted, {COUNT - accepted} refused; "
              f"{compiled} changed headers compiled", file=sys.stderr)
        self.assertEqual(compiled, COMPILED, "enough accepted mutants changed a table")

    def test_representative_changes(self):
        for case in mutant_cases.CASES:
            with self.subTest(case["what"]):
                texts = {}
                for file, old, new in case["edits"]:
                    if file not in texts:
                        texts[file] = order_for(mutant_cases.CLIENTS) if file == "order.toml" else read(file)
                    self.assertIn(old, texts[file], "the case must change the catalogue")
                    texts[file] = texts[file].replace(old, new, 1)
                name = mutant_cases.CLIENTS
                order = texts.get("order.toml", order_for(name))
                text = texts.get(name, read(name))
                root, err = self.check_run(order, name, text, case["what"])
                if case["refused"] is None:
                    self.assertIsNotNone(root, f"accepted:\n{err}")
                    try:
                        for sql in changed_tables(read(name), text):
                            ok, errors = compiles(root.path, sql)
                            self.assertTrue(ok, f"the header of {sql} does not compile:\n{errors}")
                    finally:
                        root.close()
                else:
                    self.assertIsNone(root, "refused")
                    self.assertEqual(err.count("error: "), 1, err)
                    self.assertIn(case["refused"], err)


if __name__ == "__main__":
    unittest.main()
