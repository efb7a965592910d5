"""The names the generator refuses for tables and columns, against what the headers declare:
every object-like macro that the compiler defines once the generated code's headers are
included, and every name the framework and platform headers declare at namespace scope.

  python3 tests/generator/test_names.py --update   rewrites tools/object_macros.txt from the
                                                   compiler's list
"""
import os
import re
import shutil
import subprocess
import sys
import tempfile
import unittest

ROOT = os.environ.get("ZELDB_ROOT") or os.path.dirname(os.path.dirname(os.path.dirname(
    os.path.abspath(__file__))))
sys.path.insert(0, os.path.join(ROOT, "tools"))
import gen_tables  # noqa: E402

# What the generated files include: table headers, revision checks, the platform's per-table
# code and the layout probes.
INCLUDES = ["<cstddef>", '"Db/ZelDBTable.h"', '"ZelDBRevisionCheck.h"', '"dbplatform/StandIn.h"',
            '"support/TableProbe.h"']
INCLUDE_DIRS = ["source/include", "source", "platform/include", "tests"]
HEADERS = ["source/include/Db", "platform/include/dbplatform", "source/ZelDBRevisionCheck.h"]
DEFINE = re.compile(r"#define (\w+)(\(?)")


def compiler():
    return os.environ.get("CXX") or shutil.which("c++") or "g++"


def compiler_macros():
    """(object-like, function-like) macro names defined after the generated code's includes,
    in the strict and the GNU dialect (which adds unix and linux)."""
    objects, functions = set(), set()
    with tempfile.TemporaryDirectory() as tmp:
        source = os.path.join(tmp, "includes.cpp")
        with open(source, "w") as f:
            f.write("".join(f"#include {i}\n" for i in INCLUDES))
        for std in ("c++17", "gnu++17"):
            out = subprocess.run(
                [compiler(), f"-std={std}", "-pthread", "-dM", "-E", source,
                 *(f"-I{os.path.join(ROOT, d)}" for d in INCLUDE_DIRS)],
                check=True, capture_output=True, text=True).stdout
            for line in out.splitlines():
                m = DEFINE.match(line)
                if m:
                    (functions if m.group(2) else objects).add(m.group(1))
    return objects, functions


def write_macro_file():
    objects, _ = compiler_macros()
    names = sorted(n for n in objects if not gen_tables.RESERVED_FORM.match(n))
    with open(os.path.join(ROOT, gen_tables.MACROS_FILE), "w", encoding="utf-8") as f:
        f.write("# Object-like macros of the headers the generated code includes, apart from names\n"
                "# reserved to the implementation. Rewrite with:\n"
                "#   python3 tests/generator/test_names.py --update\n")
        f.writelines(n + "\n" for n in names)
    return len(names)


def header_files():
    for rel in HEADERS:
        path = os.path.join(ROOT, rel)
        if os.path.isdir(path):
            yield from sorted(os.path.join(path, n) for n in os.listdir(path) if n.endswith(".h"))
        else:
            yield path


# Declarations at namespace scope start in the first column (the headers' style); members are
# indented. A function's name is the last word before its "(".
DECLARATIONS = [
    re.compile(r"(?:class|struct|union|enum(?: class)?)\s+(\w+)\s*[:{;]"),
    re.compile(r"using (\w+) ="),
    re.compile(r"(?:extern |static )?const [\w:]+(?:<[^>]*>)? (\w+)\s*(?:\[\])?\s*[=;]"),
    re.compile(r"(?!return\b|using\b|#|//)[\w:<>,*& ]*?\b(\w+)\("),
]


def framework_declarations():
    """Names declared at global namespace scope by the framework and platform headers, and the
    namespaces they open, with the header of each."""
    found = {}
    for path in header_files():
        with open(path, encoding="utf-8") as f:
            text = f.read()
        depth = 0  # namespaces open other than the global one
        for line in text.splitlines():
            m = re.match(r"namespace (\w+) \{", line)
            if m:
                found.setdefault(m.group(1), path)
                depth += 1
                continue
            if re.match(r"\}  // namespace", line):
                depth -= 1
                continue
            if depth or not line or line[0] in " \t#/}":
                continue
            for pattern in DECLARATIONS:
                m = pattern.match(line)
                if (m and m.group(1) not in gen_tables.CXX_KEYWORDS
                        and "::" not in line.split("(")[0].split()[-1]):
                    found.setdefault(m.group(1), path)
                    break
        # The enumerators of an unscoped enum are names of the enclosing scope.
        for body in re.findall(r"^enum (?!class\b)\w+[^{\n]*\{(.*?)\};", text, re.S | re.M):
            for name in re.findall(r"^\s*(\w+)\s*(?:=[^,]*)?,", body, re.M):
                found.setdefault(name, path)
    return found


class NamesOfTheHeaders(unittest.TestCase):
    def test_every_object_like_macro_is_refused(self):
        objects, _ = compiler_macros()
        self.assertTrue("EOF" in objects and "BOOST_VERSION" in objects, "the compiler's list is read")
        missing = sorted(n for n in objects if gen_tables.reserved_name(n) is None)
        self.assertEqual(missing, [], "object-like macros the generator accepts as names; run: "
                                      "python3 tests/generator/test_names.py --update")

    def test_function_like_macros_stay_accepted(self):
        # A name is never followed by "(": offsetof and FD_ISSET cannot replace a field's name.
        _, functions = compiler_macros()
        for name in ("offsetof", "FD_ISSET"):
            self.assertTrue(name in functions, f"{name} is a function-like macro here")
            self.assertIsNone(gen_tables.reserved_name(name), name)

    def test_every_name_the_framework_declares_is_refused(self):
        found = framework_declarations()
        for name in ("ZelDBRowBase", "ZelDBBindFinish", "ZelDBNotUpdated", "ZelDB_int", "DBtable",
                     "log_error", "dbstandin", "vmFatalError", "ZelDBCheckRevision"):
            self.assertIn(name, found, "the headers are read")
        missing = sorted(f"{n} ({os.path.relpath(p, ROOT)})" for n, p in found.items()
                         if gen_tables.reserved_name(n) is None)
        self.assertEqual(missing, [], "declared by the framework, accepted by the generator; "
                                      "add them to FRAMEWORK_NAMES in tools/gen_tables.py")


if __name__ == "__main__":
    if sys.argv[1:] == ["--update"]:
        print(f"{write_macro_file()} names written to {gen_tables.MACROS_FILE}")
    else:
        unittest.main()
