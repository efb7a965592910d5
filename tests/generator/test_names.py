"""The names the generator refuses for tables and columns, against what the compiler sees:
every macro that the compiler defines once the headers of the generated code and of the code
that includes it (the library, its tests and benchmarks) are included (object-like ones for
every name, function-like ones for classes); every name declared at global scope by those
headers, by the generated units and by the units that include every table, as the compiler
itself lists them (GCC's raw dump of the translation unit); every member of the generated
classes and of their bases; and every name the framework and platform headers declare at
namespace scope. The generated code is that of the generator's test catalogue.

  python3 tests/generator/test_names.py --update   rewrites tools/object_macros.txt,
                                                   tools/function_macros.txt,
                                                   tools/global_names.txt and
                                                   tools/member_names.txt from the compiler
"""
import concurrent.futures
import functools
import glob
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
from tablegen import catalogue, model  # noqa: E402
from tablegen import names as name_rules  # noqa: E402

# Where the library's, tests' and benchmarks' sources find their headers.
INCLUDE_DIRS = ["source/include", "source", "platform/include", "tests", "bench"]
SOURCE_DIRS = ["source", "platform", "tests", "bench", "apps"]
GENERATED_DIRS = [model.HEADER_DIR, model.CHECK_DIR, model.PLATFORM_DIR,
                  model.PROBE_DIR]
HEADERS = ["source/include/Db", "platform/include/dbplatform", "source/ZelDBRevisionCheck.h"]
DEFINE = re.compile(r"#define (\w+)(\(?)")
INCLUDE = re.compile(r'^\s*#\s*include\s+([<"][^>"]+[>"])', re.M)
# What includes a table's header, or the list of every table, or one chosen at build time.
USES_TABLES = re.compile(r'^\s*#\s*include\s+("Db/Tbl/|"tbl/TableList\.h"|ZELDB_\w+_HEADER)', re.M)
DIALECTS = ("c++17", "gnu++17")  # the strict one the library is built in, and GNU's


def compiler():
    return os.environ.get("CXX") or shutil.which("c++") or "g++"


def _read(path):
    with open(path, encoding="utf-8", errors="replace") as f:
        return f.read()


def units():
    """The files whose headers stand beside the generated code: the generated files, and every
    source of the library, its tests and benchmarks that includes a table's header."""
    found = []
    for d in GENERATED_DIRS:
        found += sorted(glob.glob(os.path.join(ROOT, d, "*")))
    for d in SOURCE_DIRS:
        for base, _, names in os.walk(os.path.join(ROOT, d)):
            if os.path.join(ROOT, model.HEADER_DIR) == base:
                continue
            for name in sorted(names):
                path = os.path.join(base, name)
                if name.endswith((".cpp", ".h")) and path not in found and USES_TABLES.search(_read(path)):
                    found.append(path)
    return found


@functools.lru_cache(maxsize=None)
def includes():
    """The headers those files include (table headers and the lists of tables apart), as
    #include lines that a file in any directory can use."""
    lines = []
    for path in units():
        for target in INCLUDE.findall(_read(path)):
            if target.startswith("<"):
                line = f"#include {target}\n"
            elif target.startswith(('"Db/Tbl/', '"tbl/')):
                continue
            else:
                name = target[1:-1]
                candidates = [os.path.join(os.path.dirname(path), name)]
                candidates += [os.path.join(ROOT, d, name) for d in INCLUDE_DIRS]
                found = next((c for c in candidates if os.path.isfile(c)), None)
                if found is None:
                    raise AssertionError(f"{os.path.relpath(path, ROOT)} includes {target}, found "
                                         f"in none of {', '.join(INCLUDE_DIRS)}")
                line = f'#include "{os.path.abspath(found)}"\n'
            if line not in lines:
                lines.append(line)
    return "".join(lines)


def _compile(tmp, std, *options):
    source = os.path.join(tmp, "includes.cpp")
    with open(source, "w") as f:
        f.write(includes())
    result = subprocess.run(
        [compiler(), f"-std={std}", "-pthread", *options, source,
         *(f"-I{os.path.join(ROOT, d)}" for d in INCLUDE_DIRS)],
        cwd=tmp, capture_output=True, text=True)
    if result.returncode != 0:
        raise AssertionError(f"the headers do not compile together:\n{result.stderr}")
    return result.stdout


@functools.lru_cache(maxsize=None)
def compiler_macros():
    """(object-like, function-like) macro names defined after those includes, in the strict and
    the GNU dialect (which adds unix and linux)."""
    objects, functions = set(), set()
    with tempfile.TemporaryDirectory() as tmp:
        for std in DIALECTS:
            for line in _compile(tmp, std, "-dM", "-E").splitlines():
                m = DEFINE.match(line)
                if m:
                    (functions if m.group(2) else objects).add(m.group(1))
    return frozenset(objects), frozenset(functions)


NODE = re.compile(rb"^@(\d+) +\w+ ", re.M)


class RawDump:
    """A GCC raw dump of a translation unit (-fdump-lang-raw): its nodes by number."""

    def __init__(self, data):
        self.data, self.bounds, previous = data, {}, None
        for m in NODE.finditer(data):
            if previous is not None:
                self.bounds[previous[0]] = (previous[1], m.start())
            previous = (int(m.group(1)), m.start())
        if previous is not None:
            self.bounds[previous[0]] = (previous[1], len(data))
        top = self.node(1)
        if not re.match(rb"@1 +namespace_decl ", top) or self.identifier(self.field(top, b"name")) != "::":
            raise AssertionError("the dump does not start with the global namespace")

    def node(self, n):
        start, end = self.bounds[n]
        return self.data[start:end]

    @staticmethod
    def field(body, key):
        m = re.search(rb"\s" + key + rb": +@(\d+)", body)
        return int(m.group(1)) if m else None

    def identifier(self, n):
        body = self.node(n)
        m = re.search(rb"strg: (.*?) +lngt: (\d+)", body, re.S)
        if not m:
            return None
        text = body[m.start(1):m.start(1) + int(m.group(2))]
        return text.decode("utf-8", "replace")

    def chain(self, n):
        """The declarations chained from node n: (kind, name or None, body)."""
        while n is not None:
            body = self.node(n)
            name = self.field(body, b"name")
            yield body.split()[1], (self.identifier(name) if name is not None else None), body
            n = self.field(body, b"chain")

    def globals(self):
        """The names declared in the global namespace: the declarations chained from the
        global namespace's, other than those the compiler made up (but for the names of
        classes, which it declares as artificial type names)."""
        return {name for kind, name, body in self.chain(self.field(self.node(1), b"dcls"))
                if name and name_rules.IDENT.match(name)
                and (kind == b"type_decl" or b"note: artificial" not in body)}

    def members(self, cls):
        """The names of the members of class `cls` (declared at global scope) and of its bases,
        but for the names the compiler made up (constructors' clones, injected class names)."""
        records = [self.field(body, b"type") for kind, name, body in
                   self.chain(self.field(self.node(1), b"dcls")) if kind == b"type_decl" and name == cls]
        records = [r for r in records if r is not None and re.match(rb"@\d+ +record_type ", self.node(r))]
        if len(records) != 1:
            raise AssertionError(f"class {cls} is not found once in the dump")
        names, pending, seen = set(), records, set()
        while pending:
            record = pending.pop()
            if record in seen:
                continue
            seen.add(record)
            body = self.node(record)
            names |= {name for kind, name, member in self.chain(self.field(body, b"flds"))
                      if name and name_rules.IDENT.match(name) and b"note: artificial" not in member}
            binfo = self.field(body, b"binf")
            if binfo is not None:
                bases = [int(n) for n in re.findall(rb"\sbinf: +@(\d+)", self.node(binfo))]
                pending += [self.field(self.node(b), b"type") for b in bases]
        return names


def _dump(tmp, std, source, include_dirs):
    """The raw dump of one translation unit, compiled in a folder of its own with the build's
    warnings, as errors."""
    os.makedirs(tmp)
    result = subprocess.run(
        [compiler(), f"-std={std}", "-pthread", "-Wall", "-Wextra", "-Werror", "-fsyntax-only",
         "-fdump-lang-raw", source, *(f"-I{d}" for d in include_dirs)], cwd=tmp, capture_output=True, text=True)
    if result.returncode != 0:
        raise AssertionError(f"{source} does not compile:\n{result.stderr}")
    dumps = glob.glob(os.path.join(tmp, "*.raw"))
    if len(dumps) != 1:
        raise AssertionError(f"expected one raw dump, found {dumps}")
    with open(dumps[0], "rb") as f:
        return RawDump(f.read())


@functools.lru_cache(maxsize=None)
def compiler_globals():
    """The names declared at global scope once those headers are included, in both dialects."""
    names = set()
    for std in DIALECTS:
        with tempfile.TemporaryDirectory() as tmp:
            _compile(tmp, std, "-fsyntax-only", "-fdump-lang-raw")
            dumps = glob.glob(os.path.join(tmp, "*.raw"))
            if len(dumps) != 1:
                raise AssertionError(f"expected one raw dump, found {dumps}")
            with open(dumps[0], "rb") as f:
                names |= RawDump(f.read()).globals()
    return frozenset(names)


# The units that see every table: they include the list of them all.
USES_EVERY_TABLE = re.compile(r'^\s*#\s*include\s+"tbl/TableList\.h"', re.M)


# Edits of the generator's test catalogue (every kind of table and column) for the compiler's
# view: columns named as the binding's members are (its row record has none of its own but its
# columns, constructor and destructor), one of them the serial column and one a heap text, and
# a referenced column whose "??!" would be a trigraph.
VIEW_EDITS = [
    ('serial = "counter"', 'serial = "m_row"'),
    ('types = "b|s|t|f|"', 'types = "b|s|t|f|i|"'),
    ('["counter", "b"],\n  ["note", "s"],', '["m_row", "b"],\n  ["m_note", "s"],'),
    ('  ["ratio", "f"],\n', '  ["ratio", "f"],\n  ["m_flags", "i"],\n'),
    ("foreign_keys = []", 'foreign_keys = [{ references = "APP_Client", pairs = [["m_flags", "id??!"]] }]'),
]


@functools.lru_cache(maxsize=None)
def generated_code_view():
    """What the compiler sees of the generated code itself, on the generator's test catalogue
    (with VIEW_EDITS), built with the build's warnings as errors: (the names that the generated
    units, and the units of the library and the tests that include every table, declare at
    global scope beside the tables' own; the members of the tables' classes and of their bases,
    but for the row records' columns and the reserved areas named after them)."""
    sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
    import test_gen_tables

    cat = test_gen_tables.Catalogue()
    try:
        text = test_gen_tables.TABLES
        for old, new in VIEW_EDITS:
            if old not in text:
                raise AssertionError(f"the edit must change the test catalogue: {old!r}")
            text = text.replace(old, new, 1)
        cat.write("schema/02-test.toml", text)
        code, err = cat.run()
        if code != 0:
            raise AssertionError(f"the test catalogue is refused:\n{err}")
        tables, _ = catalogue.load_catalogue(cat.root)
        units = [os.path.join(cat.root, d, n) for d in GENERATED_DIRS[1:]
                 for n in sorted(os.listdir(os.path.join(cat.root, d))) if n.endswith(".cpp")]
        for d in SOURCE_DIRS:
            for base, _, files in os.walk(os.path.join(ROOT, d)):
                units += [os.path.join(base, n) for n in sorted(files) if n.endswith(".cpp")
                          and USES_EVERY_TABLE.search(_read(os.path.join(base, n)))]
        include_dirs = [os.path.join(cat.root, d) for d in ("source/include", "source", "tests")]
        include_dirs += [os.path.join(ROOT, d) for d in INCLUDE_DIRS]
        with tempfile.TemporaryDirectory() as tmp, concurrent.futures.ThreadPoolExecutor() as pool:
            dumps = list(pool.map(lambda i: _dump(os.path.join(tmp, str(i)), "c++17", units[i], include_dirs),
                                  range(len(units))))
        own = {name for t in tables.values() for name, _ in catalogue.declared_names(t)}
        declared = set().union(*(d.globals() for d in dumps)) - own
        probes = next(d for u, d in zip(units, dumps) if os.path.basename(u).startswith("TableProbes"))
        members = set()
        for t in tables.values():
            for cls, what in catalogue._generated_names(t.class_name, t.defined, t.typed_row):
                found = probes.members(cls)
                members |= found - {c.name for c in t.columns} if what == "row record" else found
        members = {n for n in members if not n.startswith(name_rules.RESERVE_PREFIX)}
        shown = [os.path.relpath(u, cat.root if u.startswith(cat.root) else ROOT) for u in units]
        return frozenset(declared), frozenset(members), shown
    finally:
        cat.close()


def _write_names(rel, head, names):
    with open(os.path.join(ROOT, rel), "w", encoding="utf-8") as f:
        f.write("".join(f"# {line}\n" for line in head)
                + "# Rewrite with:\n#   python3 tests/generator/test_names.py --update\n")
        f.writelines(n + "\n" for n in sorted(names))
    return len(names)


def _plain(names):
    """The names that no other rule refuses already: neither keywords nor reserved."""
    return {n for n in names if not name_rules.RESERVED_FORM.match(n) and n not in name_rules.CXX_KEYWORDS}


def write_name_files():
    objects, functions = compiler_macros()
    declared, members, _ = generated_code_view()
    files = [
        (name_rules.MACROS_FILE, ["Object-like macros of the headers the generated code or its tests include,",
                                  "apart from names reserved to the implementation."], objects),
        (name_rules.FUNCTION_MACROS_FILE,
         ["Function-like macros of the headers the generated code or its tests include,",
          "apart from names reserved to the implementation."], functions),
        (name_rules.GLOBAL_NAMES_FILE,
         ["Names declared at global scope by the generated code and by the headers it and",
          "its tests include, apart from keywords and names reserved to the implementation."],
         compiler_globals() | declared),
        (name_rules.MEMBER_NAMES_FILE,
         ["Members of the generated classes (binding, row record, typed row description)",
          "and of their bases, but for the columns and the reserved areas named after them,",
          "apart from keywords and names reserved to the implementation."], members),
    ]
    return [(rel, _write_names(rel, head, _plain(names))) for rel, head, names in files]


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
                if (m and m.group(1) not in name_rules.CXX_KEYWORDS
                        and "::" not in line.split("(")[0].split()[-1]):
                    found.setdefault(m.group(1), path)
                    break
        # The enumerators of an unscoped enum are names of the enclosing scope.
        for body in re.findall(r"^enum (?!class\b)\w+[^{\n]*\{(.*?)\};", text, re.S | re.M):
            for name in re.findall(r"^\s*(\w+)\s*(?:=[^,]*)?,", body, re.M):
                found.setdefault(name, path)
    return found


UPDATE = "run: python3 tests/generator/test_names.py --update"


class NamesOfTheHeaders(unittest.TestCase):
    def test_the_headers_of_the_tests_are_read(self):
        text = includes()
        for header in ("<gtest/gtest.h>", "dbplatform/StandIn.h", "support/TableProbe.h",
                       "ZelDBRevisionCheck.h", "support/CountingAllocator.h"):
            self.assertIn(header, text)

    def test_every_object_like_macro_is_refused(self):
        objects, _ = compiler_macros()
        self.assertTrue({"EOF", "BOOST_VERSION", "GTEST_API_"} <= objects, "the compiler's list is read")
        missing = sorted(n for n in objects if name_rules.reserved_name(n) is None)
        self.assertEqual(missing, [], f"object-like macros the generator accepts as names; {UPDATE}")

    def test_function_like_macros_stay_accepted_as_columns(self):
        # A column's name is never followed by "(": offsetof and FD_ISSET cannot replace it.
        _, functions = compiler_macros()
        for name in ("offsetof", "FD_ISSET"):
            self.assertTrue(name in functions, f"{name} is a function-like macro here")
            self.assertIsNone(name_rules.reserved_name(name), name)

    def test_every_function_like_macro_is_refused_as_a_class(self):
        # A class's name is followed by "(" in its constructors.
        _, functions = compiler_macros()
        self.assertTrue({"offsetof", "FD_SET", "timeradd", "TEST"} <= functions, "the compiler's list is read")
        missing = sorted(n for n in functions if name_rules.class_name_taken(n) is None)
        self.assertEqual(missing, [], f"function-like macros the generator accepts as classes; {UPDATE}")

    def test_every_name_declared_at_global_scope_is_refused_as_a_class(self):
        declared, _, units = generated_code_view()
        for unit in ("source/tbl/Tables1.cpp", "platform/tbl/Tables1.cpp", "tests/generated/TableProbes1.cpp",
                     "source/chkRevTables.cpp", "tests/support/TableEntry.cpp"):
            self.assertIn(unit, units, "the units that see every table are compiled")
        self.assertIn("probes", declared, "the generated code's own declarations are read")
        names = compiler_globals() | declared
        for name in ("size_t", "timespec", "boost", "std", "testing", "TableProbe", "printf",
                     "ZelDBRowBase", "ZelDBNotUpdated", "dbstandin", "tableEntries"):
            self.assertIn(name, names, "the compiler's list is read")
        missing = sorted(n for n in names if name_rules.class_name_taken(n) is None)
        self.assertEqual(missing, [], f"declared at global scope, accepted as a class; {UPDATE}")

    def test_every_member_of_the_generated_classes_is_refused_as_a_class(self):
        _, members, _ = generated_code_view()
        for name in ("m_row", "m_revision", "m_indicators", "dataBindClearFirstTime", "chkRevision",
                     "m_label", "b_newDBBase", "getColumnName_t2", "s_isInitialized", "m_columnVec"):
            self.assertIn(name, members, "the compiler's list is read")
        for name in ("id", "m_note", "m_flags", "Alpha", "Alpha_t2", "m_uColumnReserve_title"):
            self.assertNotIn(name, members, "columns, reserved areas and the classes themselves are not members")
        missing = sorted(n for n in members if name_rules.class_name_taken(n) is None)
        self.assertEqual(missing, [], f"members of the generated classes, accepted as a class; {UPDATE}")

    def test_columns_may_take_names_declared_at_global_scope(self):
        # A column is a member of its row record: it hides nothing the generated code calls.
        for name in ("size_t", "timespec", "boost", "index", "TableProbe"):
            self.assertIn(name, compiler_globals())
            problems = []
            catalogue._check_column_name("Alpha", name, "columns[1]", lambda _, m: problems.append(m))
            self.assertEqual(problems, [], name)

    def test_every_name_the_framework_declares_is_refused(self):
        found = framework_declarations()
        for name in ("ZelDBRowBase", "ZelDBBindFinish", "ZelDBNotUpdated", "ZelDB_int", "DBtable",
                     "log_error", "dbstandin", "vmFatalError", "ZelDBCheckRevision"):
            self.assertIn(name, found, "the headers are read")
        missing = sorted(f"{n} ({os.path.relpath(p, ROOT)})" for n, p in found.items()
                         if name_rules.reserved_name(n) is None)
        self.assertEqual(missing, [], "declared by the framework, accepted by the generator; "
                                      "add them to FRAMEWORK_NAMES in tools/tablegen/names.py")


if __name__ == "__main__":
    if sys.argv[1:] == ["--update"]:
        for rel, count in write_name_files():
            print(f"{rel}: {count} names")
    else:
        unittest.main()
