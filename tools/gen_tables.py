#!/usr/bin/env python3
"""Table generator: reads the catalogue under schema/, validates it and writes

  source/include/Db/Tbl/<SQL name>   one header per table
  source/tbl/TableList.h             every table in the revision check's fixed order
  source/tbl/Tables<k>.cpp           each table's revision check
  platform/tbl/Tables<k>.cpp         the platform's per-table code
  tests/generated/TableProbes<k>.cpp   layout probes for the catalogue test
(each <k> holding whole subsystems, at least 120 tables where there are that many)

Usage: python3 tools/gen_tables.py [--check] [--root DIR]
Without --check it writes the files that changed and removes generated files that are no longer
produced; with --check it writes nothing and exits 1 when any file would change.
Malformed input is reported as "file: table: field: problem" and the exit status is 2.
"""

from __future__ import annotations

import argparse
import dataclasses
import os
import re
import sys
import tomllib

REGENERATE = "python3 tools/gen_tables.py"
HEADER_DIR = "source/include/Db/Tbl"
HEADER_PREFIX = HEADER_DIR + "/"
ORDER_FILE = "schema/order.toml"
TABLE_LIST_FILE = "source/tbl/TableList.h"
PLATFORM_DIR = "platform/tbl"
CHECK_DIR = "source/tbl"
CHUNK = 120
PROBE_DIR = "tests/generated"

CLEARINGS = ("zero", "strncpy_s", "unstated")
IDENT = re.compile(r"[A-Za-z_][A-Za-z0-9_]*\Z")
TOKEN = re.compile(r"([ixbftsu])([1-9][0-9]*)?\Z")
REVISION = re.compile(r"[0-9]+\.[0-9]+(\.[0-9]+\.[0-9]+)?\Z")
CXX_KEYWORDS = set(
    """alignas alignof and and_eq asm auto bitand bitor bool break case catch char char8_t
    char16_t char32_t class compl concept const consteval constexpr constinit const_cast continue
    co_await co_return co_yield decltype default delete do double dynamic_cast else enum explicit
    export extern false float for friend goto if inline int long mutable namespace new noexcept
    not not_eq nullptr operator or or_eq private protected public register reinterpret_cast
    requires return short signed sizeof static static_assert static_cast struct switch template
    this thread_local throw true try typedef typeid typename union unsigned using virtual void
    volatile wchar_t while xor xor_eq""".split()
)
# Names that the framework and the stand-in platform declare at namespace scope (their classes,
# helpers, namespaces and constants), and the namespaces of the generated code. A table or column
# of one of these names would hide or redeclare it. tests/generator/test_names.py checks the list
# against the headers.
FRAMEWORK_NAMES = set(
    """std ZelDBTbl ZelDBRevision dbstandin DB_DATETIME UpdatedStatus ZelDBNotUpdated ZelDBUpdated
    ZelTIMESTAMP_STRUCT ZelDB_int_format ZelDB_float_format ZelDB___int64_format ZelDBDataTypeBase
    ZelDBCopyBytes ZelDBFormatArg ZelDBPrimitiveType ZelDBCompositeType ZelDB_datetime ZelDB_string
    ZelDB_int ZelDB_float ZelDB_int64 ZelDBRowBase GetCurrentThreadId ZelSemaphore ZelSimpleDBSem
    FXLockableResource FXCriticalSection FXCriticalSectionGuard ZelDBForeignKeyMap ZelDBColumnDef
    ZelDBForeignKeyDef ZelDBStatics ZelDBTableDef ZelDBClearText ZelDBCopyEmptyText ZelDBFreeText
    ZelDBNewColumnValue ZelDBClassLock ZelDBFillStatics ZelDBBuildTypedRow ZelDBSerialColNum
    ZelDBPrimaryWhere ZelDBSameNameIgnoringCase ZelDBFindKeyColumn ZelDBPrimaryData ZelDBCopyText
    ZelDBCopyForeignKeyMap ZelDBNewTypedRow ZelDBBindBegin ZelDBBindFinish dbChkRevTbl
    vmFatalError JMBackupOptypeListForBLR ZelDBOwnedTable ZelDBCheckRevision ZelSimpleDBConnObject
    DBtran DBtable log_error strncpy_s ZelSemaphoreH""".split()
)
# Object-like macros of the headers the generated code includes (the framework's and the
# platform's, the C and C++ libraries, Boost.Interprocess, pthread), one a line. A macro of that
# kind would replace the name wherever it stands; function-like macros (major, minor) are
# harmless, as a name is never followed by "(" (assert, refused from the start, stays refused).
# Identifiers reserved to the implementation (with "__", or "_" and a capital first) are refused
# whatever they are. tests/generator/test_names.py checks the file against the compiler's list.
MACROS_FILE = "tools/object_macros.txt"
RESERVED_FORM = re.compile(r"_[A-Z_]|.*__")


def _load_macros():
    path = os.path.join(os.path.dirname(os.path.abspath(__file__)), os.path.basename(MACROS_FILE))
    with open(path, encoding="utf-8") as f:
        return {line.strip() for line in f if line.strip() and not line.startswith("#")}


MACRO_NAMES = _load_macros() | {"assert"}


def reserved_name(name):
    """Why a name cannot be that of a table's class, SQL name or column; None when it can."""
    if name in CXX_KEYWORDS:
        return "is a C++ keyword"
    if RESERVED_FORM.match(name):
        return "is reserved to the C++ implementation"
    if name in MACRO_NAMES:
        return "is an object-like macro of the headers the generated code includes"
    if name in FRAMEWORK_NAMES:
        return "is declared by the framework"
    return None


TABLE_KEYS_REQUIRED = (
    "class", "sql", "header", "line", "revision", "types", "serial", "primary_key", "order_by",
    "columns", "foreign_keys",
)
TABLE_KEYS_OPTIONAL = ("key_column", "select")
# A table whose definition is not available: bound without columns; only these fields.
UNDEFINED_KEYS = ("class", "sql", "defined", "typed_row")


class CatalogueError(Exception):
    """A list of problems, each naming file, table and field."""

    def __init__(self, problems):
        super().__init__("\n".join(problems))
        self.problems = problems


# --------------------------------------------------------------------------------------------
# Model


@dataclasses.dataclass
class Column:
    name: str
    token: str          # as written: "i", "s256", "u", ...
    letter: str         # i x b f t s u
    length: int | None  # fixed text length, None otherwise
    clearing: str | None

    @property
    def fixed_text(self):
        return self.length is not None

    @property
    def heap_text(self):
        return self.letter in "su" and self.length is None


@dataclasses.dataclass
class ForeignKey:
    references: str
    pairs: list


@dataclasses.dataclass
class Table:
    source: str
    subsystem: int
    class_name: str
    sql: str
    header: str
    line: int
    revision: str
    types: str
    serial: str
    key_column: str
    primary_key: list
    order_by: str
    select: str
    columns: list
    foreign_keys: list
    defined: bool = True
    typed_row: bool = True

    @property
    def serial_column(self):
        return next((c for c in self.columns if c.name == self.serial), None) if self.serial else None


# --------------------------------------------------------------------------------------------
# Reading and validation


def _load_toml(root, rel, problems):
    path = os.path.join(root, rel)
    try:
        with open(path, "rb") as f:
            data = f.read()
        return tomllib.loads(data.decode("utf-8"))
    except OSError as e:
        problems.append(f"{rel}: cannot read: {e.strerror}")
    except UnicodeDecodeError as e:
        line = data[:e.start].count(b"\n") + 1
        column = e.start - data.rfind(b"\n", 0, e.start)
        problems.append(f"{rel}: not valid TOML: not UTF-8 (at line {line}, column {column})")
    except tomllib.TOMLDecodeError as e:
        # A text cut short is reported at its end; name that place by its line and column too.
        message = str(e)
        if message.endswith("(at end of document)"):
            lines = data.decode("utf-8").split("\n")
            message = (message[:-len("(at end of document)")]
                       + f"(at line {len(lines)}, column {len(lines[-1]) + 1}, the end of the file)")
        problems.append(f"{rel}: not valid TOML: {message}")
    return None


def _is_text(v):
    return isinstance(v, str) and "\n" not in v and "\r" not in v and "\0" not in v


def _strip_key(item):
    return item.strip(" \t")


def _check_names(raw, bad):
    """The class and SQL name of a table; False when either is malformed."""
    cls, sql = raw["class"], raw["sql"]
    ok = True
    for key in ("class", "sql"):
        if not _is_text(raw[key]):
            bad(key, "must be a one-line string")
            ok = False
    if not ok:
        return False
    if not IDENT.match(cls):
        bad("class", f"{cls!r} is not a C++ identifier")
        ok = False
    elif reserved_name(cls):
        bad("class", f"{cls!r} {reserved_name(cls)}")
        ok = False
    if not IDENT.match(sql):
        bad("sql", f"{sql!r} is not an identifier")
        ok = False
    elif sql in CXX_KEYWORDS and sql != cls:
        bad("sql", f"{sql!r} is a C++ keyword")
        ok = False
    elif sql != cls and sql != cls[:1].lower() + cls[1:]:
        bad("sql", f"{sql!r} must be the class name or the class name with a lower-case first letter")
        ok = False
    return ok


def _check_undefined(rel, subsystem, raw, bad):
    """A table without a definition: its names and whether it has a typed row description. Every
    other value stays empty: nothing is known of it."""
    missing = [key for key in UNDEFINED_KEYS if key not in raw]
    unknown = [key for key in raw if key not in UNDEFINED_KEYS]
    for key in missing:
        bad(key, "missing")
    for key in unknown:
        bad(key, "a table without a definition takes only " + ", ".join(UNDEFINED_KEYS))
    if missing or unknown:
        return None
    if not isinstance(raw["typed_row"], bool):
        bad("typed_row", "must be true or false")
        return None
    if not _check_names(raw, bad):
        return None
    cls, sql = raw["class"], raw["sql"]
    return Table(rel, subsystem, cls, sql, HEADER_PREFIX + sql, 0, "", "", "", "", [], "", "", [], [],
                 defined=False, typed_row=raw["typed_row"])


def _check_table(rel, subsystem, raw, index, problems):
    """Validates one [[table]] entry; returns a Table or None."""
    where = f"{rel}: table #{index + 1}"
    if not isinstance(raw, dict):
        problems.append(f"{where}: table: must be a [[table]] entry")
        return None
    name = raw.get("class")
    if isinstance(name, str) and IDENT.match(name):  # else the table is known by its place
        where = f"{rel}: table {name}"
    before = len(problems)

    def bad(field, message):
        problems.append(f"{where}: {field}: {message}")

    if "defined" in raw:
        if raw["defined"] is not False:
            bad("defined", "only false is allowed: a table with a definition leaves it out")
            return None
        return _check_undefined(rel, subsystem, raw, bad)

    for key in TABLE_KEYS_REQUIRED:
        if key not in raw:
            bad(key, "missing")
    for key in raw:
        if key not in TABLE_KEYS_REQUIRED and key not in TABLE_KEYS_OPTIONAL:
            bad(key, "unknown field")
    if len(problems) > before:
        return None

    for key in ("header", "revision", "types", "serial", "order_by"):
        if not _is_text(raw[key]):
            bad(key, "must be a one-line string")
    for key in TABLE_KEYS_OPTIONAL:
        if key in raw and not _is_text(raw[key]):
            bad(key, "must be a one-line string")
    if not _check_names(raw, bad) or len(problems) > before:
        return None

    cls, sql = raw["class"], raw["sql"]
    if raw["header"] != HEADER_PREFIX + sql:
        bad("header", f"{raw['header']!r} must be {HEADER_PREFIX + sql!r}")
    line = raw["line"]
    if not isinstance(line, int) or isinstance(line, bool) or line <= 0:
        bad("line", f"{line!r} must be a positive integer")
    if not REVISION.match(raw["revision"]):
        bad("revision", f"{raw['revision']!r} must be two or four dot-separated numbers")

    columns = []
    raw_columns = raw["columns"]
    # Once the list itself is refused, what names its columns is not checked.
    columns_known = isinstance(raw_columns, list) and bool(raw_columns)
    if not columns_known:
        bad("columns", "must be a non-empty list")
        raw_columns = []
    seen = {}
    # Columns already reported for a bad token: what names them is not reported again, nor is
    # the type string compared with tokens already refused (`doubtful` holds those kept).
    rejected, doubtful = set(), set()
    own = {cls: "the table's binding", cls + "_t": "the table's row record",
           cls + "_t2": "the table's typed row description"}
    for i, rc in enumerate(raw_columns):
        field = f"columns[{i + 1}]"
        if not isinstance(rc, list) or len(rc) not in (2, 3) or not all(_is_text(x) for x in rc):
            bad(field, "must be [name, token] or [name, token, clearing]")
            continue
        cname, token = rc[0], rc[1]
        clearing = rc[2] if len(rc) == 3 else None
        if not IDENT.match(cname):
            bad(field, f"column name {cname!r} is not an identifier")
        elif cname.startswith("m_"):
            bad(field, f"column name {cname!r} cannot be a field of the row record")
        elif cname.startswith("DB_TBL_"):
            bad(field, f"column name {cname!r} cannot be a field of the row record: DB_TBL_ begins "
                       f"the tables' header guards")
        elif reserved_name(cname):
            bad(field, f"column name {cname!r} cannot be a field of the row record: it "
                       f"{reserved_name(cname)}")
        elif cname in own:
            bad(field, f"column name {cname!r} cannot be a field of the row record: it names "
                       f"{own[cname]}")
        m = TOKEN.match(token)
        letter, digits = (m.group(1), m.group(2)) if m else (None, None)
        length = int(digits) if digits else None
        if not m:
            bad(field, f"column {cname}: bad token {token!r}")
        elif length is not None and letter not in "su":
            bad(field, f"column {cname}: token {token!r}: only s and u take a length")
        if not m or (length is not None and letter not in "su"):
            rejected.add(cname.lower())
            continue
        if length is not None and length < 2:
            bad(field, f"column {cname}: token {token!r}: a text length is at least 2")
            doubtful.add(cname.lower())
        if letter == "u" and length is not None and length % 4 != 1:
            bad(field, f"column {cname}: token {token!r}: a u length must be 4k+1")
            doubtful.add(cname.lower())
        if length is not None:
            if clearing is None:
                bad(field, f"column {cname}: fixed text needs a clearing ({', '.join(CLEARINGS)})")
            elif clearing not in CLEARINGS:
                bad(field, f"column {cname}: clearing {clearing!r} is not one of {', '.join(CLEARINGS)}")
        elif clearing is not None:
            bad(field, f"column {cname}: only a fixed-length text takes a clearing")
        folded = cname.lower()
        if folded in seen:
            bad(field, f"column {cname} clashes with column {seen[folded]}")
        seen[folded] = cname
        columns.append(Column(cname, token, letter, length, clearing))

    by_name = {c.name: c for c in columns}
    by_folded = {c.name.lower(): c for c in columns}

    def names_column(item):
        """Whether a key item or column reference names a column (or one already reported)."""
        folded = _strip_key(item).lower()
        return not columns_known or folded in by_folded or folded in rejected

    types = raw["types"]
    expected = "".join(c.token + "|" for c in columns)
    if columns and not rejected and not doubtful and types != expected:
        written = types.split("|")
        if not types.endswith("|"):
            bad("types", f"{types!r} must end with '|'")
        elif len(written) - 1 != len(columns):
            bad("types", f"{len(written) - 1} tokens for {len(columns)} columns")
        else:
            bad("types", f"{types!r} differs from the column tokens {expected!r}")

    serial = raw["serial"]
    if serial and columns_known and serial.lower() not in rejected:
        col = by_name.get(serial)
        if col is None:
            bad("serial", f"{serial!r} names no column")
        elif col.letter not in "ib":
            bad("serial", f"serial column {serial} has token {col.token!r}; it must be 'i' or 'b'")

    keys = raw["primary_key"]
    if not isinstance(keys, list) or not all(_is_text(k) for k in keys):
        bad("primary_key", "must be a list of strings")
        keys = []
    for i, item in enumerate(keys):
        if not names_column(item):
            bad(f"primary_key[{i + 1}]", f"{item!r} names no column")

    key_column = raw.get("key_column")
    if key_column is None:
        key_column = serial
    else:
        if serial:
            bad("key_column", "only a table without a serial column names a key column")
        elif not key_column:
            bad("key_column", "must not be empty (leave it out instead)")
        elif not columns_known or key_column.lower() in rejected:
            pass
        elif len(keys) != 1 or _strip_key(keys[0]) != key_column or key_column not in by_name:
            bad("key_column", f"{key_column!r} must be the table's single primary-key column")

    order_by = raw["order_by"]
    if order_by:
        for item in order_by.split(","):
            if not names_column(item):
                bad("order_by", f"{item.strip()!r} names no column")

    select = raw.get("select", ", ".join(c.name for c in columns))

    fks = []
    raw_fks = raw["foreign_keys"]
    if not isinstance(raw_fks, list):
        bad("foreign_keys", "must be a list")
        raw_fks = []
    for i, rf in enumerate(raw_fks):
        field = f"foreign_keys[{i + 1}]"
        if not isinstance(rf, dict) or set(rf) != {"references", "pairs"}:
            bad(field, "must be { references = ..., pairs = [[local, referenced], ...] }")
            continue
        ref, pairs = rf["references"], rf["pairs"]
        if not _is_text(ref) or not ref.strip():
            bad(field, "references must be a table name")
            continue
        if (not isinstance(pairs, list) or not pairs or
                not all(isinstance(p, list) and len(p) == 2 and all(_is_text(x) and x.strip() for x in p)
                        for p in pairs)):
            bad(field, "pairs must be a non-empty list of [local, referenced] names")
            continue
        for local, _ in pairs:
            if not names_column(local):
                bad(field, f"local column {local!r} names no column")
        fks.append(ForeignKey(ref, [tuple(p) for p in pairs]))

    if len(problems) > before:
        return None
    return Table(rel, subsystem, cls, sql, raw["header"], line, raw["revision"], types, serial,
                 key_column, list(keys), order_by, select, columns, fks)


def load_catalogue(root):
    """Returns (tables by class name, order as [(class, subsystem, sql)]); raises CatalogueError."""
    problems = []
    order_raw = _load_toml(root, ORDER_FILE, problems)
    order = []
    # Whether the order and every subsystem file could be read whole: only then is a table
    # missing from one or the other, rather than lost with a problem already reported.
    order_whole = files_whole = order_raw is not None
    listed = set()  # classes the order names, also in malformed entries
    if order_raw is not None:
        entries = order_raw.get("tables")
        if not isinstance(entries, list) or set(order_raw) != {"tables"}:
            problems.append(f"{ORDER_FILE}: tables: must be the file's one list")
            entries = []
            order_whole = False
        seen = set()
        for i, e in enumerate(entries):
            if isinstance(e, list) and e and isinstance(e[0], str):
                listed.add(e[0])
            if (not isinstance(e, list) or len(e) != 3 or not _is_text(e[0]) or not IDENT.match(e[0])
                    or not isinstance(e[1], int) or not _is_text(e[2]) or not IDENT.match(e[2])):
                problems.append(f"{ORDER_FILE}: tables[{i + 1}]: must be [class, subsystem, SQL name]")
                continue
            if e[0] in seen:
                problems.append(f"{ORDER_FILE}: tables[{i + 1}]: class {e[0]} is listed twice")
            seen.add(e[0])
            order.append((e[0], e[1], e[2]))
    order_by_class = {c: (n, s) for c, n, s in order}

    tables = {}
    declared = set()  # classes the subsystem files name, also in tables refused
    schema_dir = os.path.join(root, "schema")
    files = sorted(f for f in os.listdir(schema_dir) if f.endswith(".toml") and f != "order.toml")
    for name in files:
        rel = f"schema/{name}"
        data = _load_toml(root, rel, problems)
        if data is None:
            files_whole = False
            continue
        for key in data:
            if key not in ("subsystem", "name", "table"):
                problems.append(f"{rel}: {key}: unknown field")
        subsystem = data.get("subsystem")
        if not isinstance(subsystem, int) or isinstance(subsystem, bool):
            problems.append(f"{rel}: subsystem: must be the subsystem's number")
            files_whole = False
            continue
        raw_tables = data.get("table", [])
        if not isinstance(raw_tables, list):
            problems.append(f"{rel}: table: must be a list of [[table]] entries")
            files_whole = False
            continue
        for i, raw in enumerate(raw_tables):
            if isinstance(raw, dict) and isinstance(raw.get("class"), str):
                declared.add(raw["class"])
            else:
                files_whole = False  # a table of no known class
            t = _check_table(rel, subsystem, raw, i, problems)
            if t is None:
                continue
            where = f"{rel}: table {t.class_name}"
            if t.class_name in tables:
                problems.append(f"{where}: class: defined twice (also in {tables[t.class_name].source})")
                continue
            if t.class_name not in order_by_class:
                if order_whole and t.class_name not in listed:
                    problems.append(f"{where}: class: missing from {ORDER_FILE}")
            else:
                sub, sql = order_by_class[t.class_name]
                if sub != subsystem:
                    problems.append(f"{where}: class: {ORDER_FILE} puts it in subsystem {sub}")
                if sql != t.sql:
                    problems.append(f"{where}: sql: {t.sql!r} but {ORDER_FILE} says {sql!r}")
            tables[t.class_name] = t

    headers = {}
    for t in tables.values():
        if t.sql in headers:
            problems.append(f"{t.source}: table {t.class_name}: sql: {t.sql!r} is also the SQL name of "
                            f"{headers[t.sql]}")
        headers[t.sql] = t.class_name

    if files_whole:
        for i, (cls, _, _) in enumerate(order):
            if cls not in declared:
                problems.append(f"{ORDER_FILE}: table {cls}: class: tables[{i + 1}] lists it, but no "
                                f"file of schema/ defines it")

    # What the generated code declares for each table must be declared once.
    owners = {}
    for t in tables.values():
        for name, what in declared_names(t):
            owner = owners.get(name)
            if owner is None:
                owners[name] = (t, what)
            elif owner[0] is not t and not (what == owner[1] == "header guard"):
                problems.append(f"{t.source}: table {t.class_name}: class: its {what} {name} is also "
                                f"the {owner[1]} of table {owner[0].class_name}")
                break
    if problems:
        raise CatalogueError(problems)
    return tables, order


def declared_names(t):
    """The names the generated code declares for a table, each with what it is: its classes,
    the arrays of its literals (in namespace ZelDBTbl, as its definition is), its header guard."""
    T = t.class_name
    return [(T, "binding"), (T + "_t", "row record"), (T + "_t2", "typed row description"),
            (T + "_columns", "column list"), (T + "_columnsByName", "column order"),
            (T + "_keys", "key list"), (T + "_foreignKeys", "foreign-key list"),
            ("DB_TBL_" + t.sql, "header guard")]


# --------------------------------------------------------------------------------------------
# Layout (the generator's own; the catalogue test computes it again independently)

FIELD_SHAPE = {"i": (4, 4), "x": (8, 8), "b": (8, 8), "f": (4, 4), "t": (60, 4)}


def field_shape(c):
    if c.fixed_text:
        return c.length, 1
    if c.heap_text:
        return 8, 8
    return FIELD_SHAPE[c.letter]


def record_size(columns):
    offset, align = 0, 1
    for c in columns:
        size, a = field_shape(c)
        offset = (offset + a - 1) // a * a + size
        align = max(align, a)
    return (offset + align - 1) // align * align


# --------------------------------------------------------------------------------------------
# Emitting

def cxx_string(s):
    out = []
    for b in s.encode("utf-8"):
        ch = chr(b)
        if ch == "\\":
            out.append("\\\\")
        elif ch == '"':
            out.append('\\"')
        elif ch == "\t":
            out.append("\\t")
        elif b < 0x20 or b > 0x7e:
            out.append("\\%03o" % b)
        else:
            out.append(ch)
    return '"' + "".join(out) + '"'


def sources(tabs):
    subs = sorted({t.subsystem for t in tabs})
    if len(subs) == 1:
        return tabs[0].source
    return f"schema/ (subsystems {subs[0]} to {subs[-1]})"


def banner(comment, source):
    return (f"{comment} Generated from {source} by tools/gen_tables.py; do not edit.\n"
            f"{comment} Regenerate with: {REGENERATE}\n")


LINE_LIMIT = 100  # the column limit of .clang-format


def fits(line):
    """Whether a line (without its newline) keeps to the column limit."""
    return len(line) <= LINE_LIMIT


def one_line_or(one, wrapped):
    """`one` where it fits on a line, else `wrapped`: what clang-format makes of it."""
    return one if fits(one) else wrapped


def call(indent, head, args, tail):
    """`head(args)tail` in the layout clang-format gives it: on one line when it fits, else the
    arguments packed after the open parenthesis and aligned with it."""
    one = f"{indent}{head}({', '.join(args)}){tail}"
    if fits(one):
        return one + "\n"
    lines, line = [], f"{indent}{head}("
    pad = " " * len(line)
    for i, a in enumerate(args):
        piece = a + (", " if i + 1 < len(args) else f"){tail}")
        if line.strip() and not line.endswith("(") and not fits(line + piece.rstrip()):
            lines.append(line.rstrip())
            line = pad
        line += piece
    lines.append(line)
    return "\n".join(lines) + "\n"


FIELD_TYPE = {"i": "int", "x": "long long", "b": "long long", "f": "float", "t": "DB_DATETIME"}


def field_decl(c):
    if c.fixed_text:
        return f"char {c.name}[{c.length}];"
    if c.heap_text:
        return f"char* {c.name};"
    return f"{FIELD_TYPE[c.letter]} {c.name};"


def clear_stmt(c):
    if c.fixed_text:
        return (f"ZelDBCopyEmptyText({c.name});" if c.clearing == "strncpy_s"
                else f"ZelDBClearText({c.name});")
    if c.heap_text:
        return f"{c.name} = nullptr;"
    if c.letter == "f":
        return f"{c.name} = 0.0f;"
    return f"{c.name} = 0;"


def reserve_name(c):
    return f"m_uColumnReserve_{c.name}"


def u_reserves(t):
    return [c for c in t.columns if c.letter == "u" and c.fixed_text]


def columns_by_name(t):
    """The columns' positions in the order std::string compares their names (byte by byte)."""
    return sorted(range(len(t.columns)), key=lambda i: t.columns[i].name.encode())


def typed_row_class(t, note):
    D = t.class_name + "_t2"
    return (f"// Typed row description of {t.class_name}{note}.\n"
            f"class {D} : public ZelDBRowBase {{\n public:\n  {D}();\n  ZELDB_TYPED_ROW({D})\n}};\n\n")


def binding_class_head(t):
    """The binding's class up to its revision stamp; its other members follow."""
    T = t.class_name
    return (f"class {T} : public DBtable {{\n public:\n  explicit {T}(DBtran* tran);\n"
            f"  ~{T}() override;\n  int chkRevision();\n  void dataBindClearFirstTime();\n\n"
            f"  const char* m_revision;\n")


def emit_definition_and_constructors(t):
    """The table's literals (ZelDBTbl::<class>) and the constructors of its typed row
    description, where it has one, and of its binding. A table without a definition has no
    columns, keys, foreign keys or serial column, and its texts are empty."""
    T, D = t.class_name, t.class_name + "_t2"
    out = ["// clang-format off\nnamespace ZelDBTbl {\n"]
    if t.columns:
        out.append(f"inline constexpr ZelDBColumnDef {T}_columns[] = {{\n")
        for c in t.columns:
            out.append(f"    {{{cxx_string(c.name)}, '{c.letter}', {len(c.name.encode())}}},\n")
        out.append("};\n")
        out.append(f"inline constexpr unsigned short {T}_columnsByName[] = {{"
                   + ", ".join(str(i) for i in columns_by_name(t)) + "};\n")
    if t.primary_key:
        items = ", ".join(cxx_string(k) for k in t.primary_key)
        out.append(f"inline constexpr const char* {T}_keys[] = {{{items}}};\n")
    if t.foreign_keys:
        out.append(f"inline constexpr ZelDBForeignKeyDef {T}_foreignKeys[] = {{\n")
        for g, fk in enumerate(t.foreign_keys, 1):
            for local, referenced in fk.pairs:
                out.append(f"    {{{g}, {cxx_string(fk.references)}, {cxx_string(local)}, "
                           f"{cxx_string(referenced)}}},\n")
        out.append("};\n")
    fk_pairs = sum(len(fk.pairs) for fk in t.foreign_keys)
    out.append(f"inline constexpr ZelDBTableDef {T} = {{\n")
    fields = [
        cxx_string(T), cxx_string(t.sql), cxx_string("Table " + T), cxx_string(t.select),
        cxx_string(t.revision), cxx_string(t.key_column), cxx_string(t.order_by),
        cxx_string(t.header), str(t.line),
        cxx_string(T + " Constructor [0x%08x], caught an exception"), cxx_string(t.types),
        f"{T}_columns" if t.columns else "nullptr", str(len(t.columns)),
        f"{T}_columnsByName" if t.columns else "nullptr",
        f"{T}_keys" if t.primary_key else "nullptr", str(len(t.primary_key)),
        cxx_string(t.serial) if t.serial else "nullptr",
        f"{T}_foreignKeys" if t.foreign_keys else "nullptr", str(fk_pairs),
        f"ZELDB_STATICS({D})" if t.typed_row else "ZelDBStatics{}",
    ]
    for f in fields:
        out.append(f"    {f},\n")
    out.append("};\n}  // namespace ZelDBTbl\n// clang-format on\n\n")

    if t.typed_row:
        body = f"ZelDBBuildTypedRow(*this, ZelDBTbl::{T});"
        out.append(one_line_or(f"inline {D}::{D}() {{ {body} }}",
                               f"inline {D}::{D}() {{\n  {body}\n}}") + "\n\n")
    serial = t.serial_column
    s32 = f"&m_row.{serial.name}" if serial is not None and serial.letter == "i" else "nullptr"
    s64 = f"&m_row.{serial.name}" if serial is not None and serial.letter == "b" else "nullptr"
    head = f"inline {T}::{T}(DBtran* tran)"
    base = f"DBtable(ZelDBTbl::{T}.sqlName, 0, tran) {{"
    out.append(one_line_or(f"{head} : {base}", f"{head}\n    : {base}") + "\n")
    out.append(call("  ", "ZelDBBindBegin", ["*this", f"ZelDBTbl::{T}", "m_revision", s32, s64], ";"))
    out.append("  dataBindClearFirstTime();\n")
    out.append(call("  ", "ZelDBBindFinish",
                    ["*this", f"ZelDBTbl::{T}", "m_indicators" if t.columns else "nullptr",
                     f"&ZelDBNewTypedRow<{D}>" if t.typed_row else "nullptr"], ";"))
    out.append("}\n")
    return out


def emit_undefined_header(t):
    """A table whose definition is not available: a binding without columns, row record or
    indicators, and, where the table has one, a typed row description without columns."""
    T = t.class_name
    guard = "DB_TBL_" + t.sql
    out = [banner("//", t.source), f"#ifndef {guard}\n#define {guard}\n\n#include \"Db/ZelDBTable.h\"\n\n"]
    if t.typed_row:
        out.append(typed_row_class(t, ", without columns"))
    out.append(f"// Binding of {T} (SQL name {t.sql}). The table's definition is not available: it is bound\n"
               "// without columns, and every value but its names is empty.\n")
    out.append(binding_class_head(t) + "};\n\n")
    out += emit_definition_and_constructors(t)
    out.append(f"\n#endif  // {guard}\n")
    return "".join(out)


def emit_header(t):
    if not t.defined:
        return emit_undefined_header(t)
    T, R = t.class_name, t.class_name + "_t"
    guard = "DB_TBL_" + t.sql
    heap = [c for c in t.columns if c.heap_text]
    out = [banner("//", t.source), f"#ifndef {guard}\n#define {guard}\n\n#include \"Db/ZelDBTable.h\"\n\n"]

    out.append(f"// Row record of {T}: one field per column, cleared at construction.\n")
    out.append(f"struct {R} {{\n")
    for c in t.columns:
        out.append(f"  {field_decl(c)}\n")
    clears = [clear_stmt(c) for c in t.columns if c.letter != "t"]
    one = f"  {R}() {{ {clears[0]} }}" if len(clears) == 1 else None
    if not clears:
        out.append(f"\n  {R}() {{}}\n")
    elif one is not None and fits(one):
        out.append(f"\n{one}\n")
    else:
        out.append(f"\n  {R}() {{\n" + "".join(f"    {c}\n" for c in clears) + "  }\n")
    if heap:
        frees = " ".join(f"ZelDBFreeText({c.name});" for c in heap)
        one_line = f"  ~{R}() {{ {frees} }}"
        if len(heap) == 1 and fits(one_line):
            out.append(one_line + "\n")
        else:
            out.append(f"  ~{R}() {{\n")
            for c in heap:
                out.append(f"    ZelDBFreeText({c.name});\n")
            out.append("  }\n")
        assign = f"  {R}& operator=(const {R}&) ="
        assign = one_line_or(assign + " delete;", assign + "\n      delete;")
        out.append(f"  // Owns its heap texts.\n  {R}(const {R}&) = delete;\n{assign}\n")
    out.append("};\n")
    out.append(call("", "static_assert", [f"sizeof({R}) == {record_size(t.columns)}",
                                          f"\"row record layout of {T}\""], ";") + "\n")

    out.append(typed_row_class(t, ""))

    out.append(f"// Binding of {T} (SQL name {t.sql}).\n")
    out.append(binding_class_head(t) + f"  {R} m_row;\n")
    for c in u_reserves(t):
        out.append(f"  char {reserve_name(c)}[{(c.length - 1) // 4 + 1}];\n")
    out.append(f"  long long m_indicators[{len(t.columns)}];\n}};\n\n")

    out += emit_definition_and_constructors(t)
    out.append(f"\n#endif  // {guard}\n")
    return "".join(out)


def visited(tables, order):
    return [tables[c] for c, _, _ in order]


def emit_table_list(tables, order):
    out = [banner("//", f"{ORDER_FILE} and schema/*.toml"),
           "// Every table of the library in the revision check's fixed order, one ZELDB_TABLE(class)\n"
           "// each; the includer defines ZELDB_TABLE. Each table's check is built with its subsystem's\n"
           "// tables (Tables<k>.cpp beside this file).\n"]
    for t in visited(tables, order):
        out.append(f"ZELDB_TABLE({t.class_name})\n")
    return "".join(out)


def unit_head(tabs, comment, first_include):
    """Banner, comment and includes of a translation unit over some tables."""
    out = [banner("//", sources(tabs)), comment, "\n", f"#include {first_include}\n\n"]
    out += [f"#include \"Db/Tbl/{t.sql}\"\n" for t in tabs]
    return out


def emit_checks(tabs):
    out = unit_head(tabs, "// The revision check of each of these tables, for dbChkRevTbl.\n",
                    "\"ZelDBRevisionCheck.h\"")
    out.append("\nnamespace ZelDBRevision {\n")
    for t in tabs:
        body = f"return ZelDBCheckRevision<::{t.class_name}>();"
        out.append(one_line_or(f"int {t.class_name}() {{ {body} }}",
                               f"int {t.class_name}() {{\n  {body}\n}}") + "\n")
    out.append("}  // namespace ZelDBRevision\n")
    return "".join(out)


def emit_platform(tabs):
    out = unit_head(tabs, "// The platform's per-table code: destructor, revision check, bind preparation and the\n"
                          "// storage of the typed row description's statics.\n", "\"dbplatform/StandIn.h\"")
    out.append("\n")
    for t in tabs:
        macro = "DBPLATFORM_TABLE" if t.typed_row else "DBPLATFORM_BINDING"
        out.append(f"{macro}({t.class_name})\n")
    return "".join(out)


def emit_probes(tabs, order):
    position = {c: i for i, (c, _, _) in enumerate(order)}
    out = unit_head(tabs, "// Compiler-given sizes and offsets of generated tables, for the catalogue test.\n",
                    "\"support/TableProbe.h\"")
    out.append("\n// The bindings are not standard-layout; their single base makes offsetof well defined.\n"
               "#pragma GCC diagnostic ignored \"-Winvalid-offsetof\"\n\n"
               "// clang-format off\nstatic const TableProbes probes{{\n")
    for t in tabs:
        T, R = t.class_name, t.class_name + "_t"
        if not t.defined:
            out.append(f"    ZELDB_PROBE_BINDING({T}, {position[T]}),\n")
            continue
        args = [T, str(position[T]), "({" + ", ".join(f"offsetof({R}, {c.name})" for c in t.columns) + "})"]
        args += [f"ZELDB_PROBE_MEMBER({T}, {reserve_name(c)})" for c in u_reserves(t)]
        out.append(f"    ZELDB_PROBE({', '.join(args)}),\n")
    out.append("}};\n// clang-format on\n")
    return "".join(out)


def chunks(tables):
    """The tables, subsystem by subsystem in catalogue order, cut into groups of whole subsystems
    holding at least CHUNK tables each: one translation unit per group keeps the per-unit cost of
    the shared headers low and still builds in parallel."""
    by_sub = {}
    for t in tables.values():
        by_sub.setdefault(t.subsystem, []).append(t)
    groups, current = [], []
    for sub in sorted(by_sub):
        current += by_sub[sub]
        if len(current) >= CHUNK:
            groups.append(current)
            current = []
    if current:
        groups.append(current)
    return groups


def render(tables, order):
    """Every generated file: {relative path: text}."""
    files = {}
    for t in tables.values():
        files[f"{HEADER_DIR}/{t.sql}"] = emit_header(t)
    files[TABLE_LIST_FILE] = emit_table_list(tables, order)
    for i, tabs in enumerate(chunks(tables), 1):
        files[f"{PLATFORM_DIR}/Tables{i}.cpp"] = emit_platform(tabs)
        files[f"{CHECK_DIR}/Tables{i}.cpp"] = emit_checks(tabs)
        files[f"{PROBE_DIR}/TableProbes{i}.cpp"] = emit_probes(tabs, order)
    return files


def generated_paths(root):
    """Files of earlier runs: every table header and every platform table file."""
    paths = set()
    for d, pattern in ((HEADER_DIR, None), (PLATFORM_DIR, re.compile(r"Tables[0-9]+\.cpp\Z")),
                       (CHECK_DIR, re.compile(r"Tables[0-9]+\.cpp\Z")),
                       (PROBE_DIR, re.compile(r"TableProbes[0-9]*\.cpp\Z"))):
        full = os.path.join(root, d)
        if os.path.isdir(full):
            for name in os.listdir(full):
                if pattern is None or pattern.match(name):
                    paths.add(f"{d}/{name}")
    return paths


def main(argv=None):
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--check", action="store_true",
                        help="write nothing; exit 1 when any generated file would change")
    parser.add_argument("--root", default=os.path.dirname(os.path.dirname(os.path.abspath(__file__))),
                        help="the repository root (default: this script's repository)")
    args = parser.parse_args(argv)
    try:
        tables, order = load_catalogue(args.root)
    except CatalogueError as e:
        for p in e.problems:
            print(f"error: {p}", file=sys.stderr)
        print(f"{len(e.problems)} problem(s) in the catalogue; nothing was written", file=sys.stderr)
        return 2
    files = render(tables, order)
    stale = sorted(generated_paths(args.root) - set(files))
    changed = []
    for rel, text in sorted(files.items()):
        path = os.path.join(args.root, rel)
        try:
            with open(path, encoding="utf-8", newline="") as f:
                if f.read() == text:
                    continue
        except FileNotFoundError:
            pass
        changed.append(rel)
        if not args.check:
            os.makedirs(os.path.dirname(path), exist_ok=True)
            with open(path, "w", encoding="utf-8", newline="") as f:
                f.write(text)
    if not args.check:
        for rel in stale:
            os.remove(os.path.join(args.root, rel))
    if args.check:
        if changed or stale:
            for rel in changed:
                print(f"out of date: {rel}", file=sys.stderr)
            for rel in stale:
                print(f"no longer generated: {rel}", file=sys.stderr)
            print(f"generated files differ from the catalogue; run: {REGENERATE}", file=sys.stderr)
            return 1
        return 0
    print(f"{len(tables)} tables; {len(changed)} file(s) written, {len(stale)} removed")
    return 0


if __name__ == "__main__":
    sys.exit(main())
