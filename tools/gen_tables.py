#!/usr/bin/env python3
"""Table generator: reads the catalogue under schema/, validates it and writes

  source/include/Db/Tbl/<SQL name>   one header per table
  source/tbl/TableList.h             every table in the revision check's fixed order
  source/tbl/Tables<k>.cpp           each table's revision check
  platform/tbl/Tables<k>.cpp         the platform's per-table code
  tests/generated/TableProbes<k>.cpp   layout probes for the catalogue test
(each <k> holding whole subsystems, at least 120 tables where there are that many)

Usage: python3 tools/gen_tables.py [--check] [--root DIR]
Without --check it writes the files that changed and removes the files of earlier runs that are
no longer produced, all or nothing: a failure on the way leaves every file as it was (exit
status 3). Files of the generated folders that it did not write are left alone and named. With
--check it writes nothing and exits 1 when any file would change. A catalogue that would not
build is reported as "file: table: field: problem", one line per bad value; the exit status is
then 2 and nothing is written.
"""

from __future__ import annotations

import argparse
import dataclasses
import os
import re
import stat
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
# Object-like macros of the headers the generated code and its tests include (the framework's,
# the platform's, the C and C++ libraries, Boost, GoogleTest, the test support), one a line. A
# macro of that kind would replace the name wherever it stands; function-like macros (major,
# minor) are harmless, as a name is never followed by "(" (assert, refused from the start, stays
# refused). Identifiers reserved to the implementation (with "__", or "_" and a capital first)
# are refused whatever they are. tests/generator/test_names.py checks the file against the
# compiler's list.
MACROS_FILE = "tools/object_macros.txt"
RESERVED_FORM = re.compile(r"_[A-Z_]|.*__")


def _load_names(rel):
    path = os.path.join(os.path.dirname(os.path.abspath(__file__)), os.path.basename(rel))
    with open(path, encoding="utf-8") as f:
        return {line.strip() for line in f if line.strip() and not line.startswith("#")}


MACRO_NAMES = _load_names(MACROS_FILE) | {"assert"}
# Names declared at global scope by the headers the generated code and its tests include (the
# C and C++ libraries, Boost, GoogleTest, the framework, the platform, the test support), one a
# line: a table's classes are declared there too, so none may take one of them. Columns are
# members, and may. tests/generator/test_names.py checks the file against the compiler's view.
GLOBAL_NAMES_FILE = "tools/global_names.txt"
GLOBAL_NAMES = _load_names(GLOBAL_NAMES_FILE)
GLOBAL_NAME_REASON = ("is declared at global scope by a header that the generated code or its "
                      "tests include")

# Limits of what the generated code holds: the registration-failure line is an int; the columns'
# positions in name order are unsigned shorts; a header is a file named after its table; and a
# binding's own fields (row record, reserved areas, indicators) take at most 1 MiB, so that a
# binding can be built on a thread's stack as well as on the heap.
MAX_LINE = 2**31 - 1
MAX_COLUMNS = 65535
MAX_FILE_NAME = 255
MAX_BINDING_BYTES = 1 << 20


def reserved_name(name):
    """Why a name cannot be that of a table's class, SQL name or column; None when it can."""
    if name in CXX_KEYWORDS:
        return "is a C++ keyword"
    if RESERVED_FORM.match(name):
        return "is reserved to the C++ implementation"
    if name in MACRO_NAMES:
        return "is an object-like macro of the headers the generated code or its tests include"
    if name in FRAMEWORK_NAMES:
        return "is declared by the framework"
    return None


def class_name_taken(name):
    """Why a name cannot be that of a class the generated code declares at global scope; None
    when it can."""
    return reserved_name(name) or (GLOBAL_NAME_REASON if name in GLOBAL_NAMES else None)


TABLE_KEYS_REQUIRED = (
    "class", "sql", "header", "line", "revision", "types", "serial", "primary_key", "order_by",
    "columns", "foreign_keys",
)
TABLE_KEYS_OPTIONAL = ("key_column",)
# A table whose definition is not available: bound without columns; only these fields.
UNDEFINED_KEYS = ("class", "sql", "defined", "typed_row")


class CatalogueError(Exception):
    """A list of problems, each naming file, table and field."""

    def __init__(self, problems):
        super().__init__("\n".join(problems))
        self.problems = problems


class Problems(list):
    """The problems found in a catalogue, each naming file, table and field."""

    def add(self, text):
        self.append(text)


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
    columns: list
    foreign_keys: list
    defined: bool = True
    typed_row: bool = True

    @property
    def select(self):
        """The select list: every column's name, in column order."""
        return ", ".join(c.name for c in self.columns)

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
        problems.add(f"{rel}: cannot read: {e.strerror}")
    except UnicodeDecodeError as e:
        line = data[:e.start].count(b"\n") + 1
        column = e.start - data.rfind(b"\n", 0, e.start)
        problems.add(f"{rel}: not valid TOML: not UTF-8 (at line {line}, column {column})")
    except tomllib.TOMLDecodeError as e:
        # A text cut short is reported at its end; name that place by its line and column too.
        message = str(e)
        if message.endswith("(at end of document)"):
            lines = data.decode("utf-8").split("\n")
            message = (message[:-len("(at end of document)")]
                       + f"(at line {len(lines)}, column {len(lines[-1]) + 1}, the end of the file)")
        problems.add(f"{rel}: not valid TOML: {message}")
    return None


def _is_text(v):
    return isinstance(v, str) and "\n" not in v and "\r" not in v and "\0" not in v


def _strip_key(item):
    return item.strip(" \t")


def _shown(name):
    """A name as a message quotes it: whole, or its start when it is long."""
    return repr(name) if len(name) <= 40 else repr(name[:40]) + "..."


def _check_fields(raw, bad):
    """Every required field present, none unknown; False otherwise."""
    ok = True
    for key in TABLE_KEYS_REQUIRED:
        if key not in raw:
            bad(key, "missing")
            ok = False
    for key in raw:
        if key not in TABLE_KEYS_REQUIRED and key not in TABLE_KEYS_OPTIONAL:
            bad(key, "unknown field")
            ok = False
    return ok


def _check_texts(raw, bad):
    """The fields that hold one line of text (the names apart); False when one does not."""
    ok = True
    for key in ("header", "revision", "types", "serial", "order_by", *TABLE_KEYS_OPTIONAL):
        if key in raw and not _is_text(raw[key]):
            bad(key, "must be a one-line string")
            ok = False
    return ok


def _generated_names(cls, defined, typed_row):
    """The names the generated code declares at global scope for a table, with what each is."""
    names = [(cls, "binding")]
    if defined:
        names.append((cls + "_t", "row record"))
    if typed_row:
        names.append((cls + "_t2", "typed row description"))
    return names


def _check_names(raw, bad, defined=True, typed_row=True):
    """The class and SQL name of a table; False when either is malformed."""
    cls, sql = raw["class"], raw["sql"]
    ok = True
    for key in ("class", "sql"):
        if not _is_text(raw[key]):
            bad(key, "must be a one-line string")
            ok = False
    if not ok:
        return False
    class_ok = False
    if not IDENT.match(cls):
        bad("class", f"{_shown(cls)} is not a C++ identifier")
    elif class_name_taken(cls):
        bad("class", f"{cls!r} {class_name_taken(cls)}")
    else:
        # The classes named after it, too, must be free.
        for name, what in _generated_names(cls, defined, typed_row)[1:]:
            why = class_name_taken(name)
            if why:
                bad("class", f"its {what} {name} {why}")
                break
        else:
            class_ok = True
    if not IDENT.match(sql):
        bad("sql", f"{_shown(sql)} is not an identifier")
    elif sql in CXX_KEYWORDS and sql != cls:
        bad("sql", f"{sql!r} is a C++ keyword")
    elif IDENT.match(cls) and sql != cls and sql != cls[:1].lower() + cls[1:]:
        # (Compared only with a class that is a name at all: otherwise the class is the problem.)
        bad("sql", f"{sql!r} must be the class name or the class name with a lower-case first letter")
    elif len(sql.encode()) > MAX_FILE_NAME:
        bad("sql", f"{_shown(sql)} has {len(sql.encode())} characters; the table's header is a file "
                   f"named after it, and a file name holds at most {MAX_FILE_NAME}")
    else:
        return class_ok
    return False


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
    if not _check_names(raw, bad, defined=False, typed_row=raw["typed_row"]):
        return None
    cls, sql = raw["class"], raw["sql"]
    return Table(rel, subsystem, cls, sql, HEADER_PREFIX + sql, 0, "", "", "", "", [], "", [], [],
                 defined=False, typed_row=raw["typed_row"])


def _check_stamps(raw, sql, bad):
    """The header path, the registration-failure line and the revision stamp."""
    if raw["header"] != HEADER_PREFIX + sql:
        bad("header", f"{raw['header']!r} must be {HEADER_PREFIX + sql!r}")
    line = raw["line"]
    if not isinstance(line, int) or isinstance(line, bool) or line <= 0:
        bad("line", f"{line!r} must be a positive integer")
    elif line > MAX_LINE:
        bad("line", f"{line} is larger than {MAX_LINE}, the largest line a registration failure "
                    f"reports (an int)")
    if not REVISION.match(raw["revision"]):
        bad("revision", f"{raw['revision']!r} must be two or four dot-separated numbers")


class _Columns:
    """A table's columns as far as they were accepted, and the names of those refused: a value
    that names a refused column is not reported again."""

    def __init__(self, known):
        self.list = []
        self.known = known  # False once the list itself is refused: then nothing names a column
        self.rejected = set()  # folded names of columns refused for their token
        self.doubtful = set()  # folded names of columns kept, but with a token refused

    def by_name(self, name):
        return next((c for c in self.list if c.name == name), None)

    def names(self, item):
        """Whether a key item or column reference names a column (or one already reported)."""
        folded = _strip_key(item).lower()
        return (not self.known or folded in self.rejected
                or any(c.name.lower() == folded for c in self.list))

    def reported(self, item):
        """Whether a reference names a column that is already reported."""
        return not self.known or _strip_key(item).lower() in self.rejected


def _check_column_name(cls, cname, field, bad):
    own = {cls: "the table's binding", cls + "_t": "the table's row record",
           cls + "_t2": "the table's typed row description"}
    if not IDENT.match(cname):
        bad(field, f"column name {_shown(cname)} is not an identifier")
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


def _check_token(cname, token, clearing, field, bad):
    """A column's type token and clearing; returns (letter, length, whether the token is kept
    though refused), or None when the token is refused outright."""
    m = TOKEN.match(token)
    if not m:
        bad(field, f"column {cname}: bad token {token!r}")
        return None
    letter, digits = m.group(1), m.group(2)
    length = int(digits) if digits else None
    if length is not None and letter not in "su":
        bad(field, f"column {cname}: token {token!r}: only s and u take a length")
        return None
    doubtful = False
    if length is not None and length < 2:
        bad(field, f"column {cname}: token {token!r}: a text length is at least 2")
        doubtful = True
    elif length is not None and length > MAX_BINDING_BYTES:
        bad(field, f"column {cname}: token {_shown(token)}: a text length is at most "
                   f"{MAX_BINDING_BYTES}, what a binding's fields may take together")
        doubtful = True
    elif letter == "u" and length is not None and length % 4 != 1:
        bad(field, f"column {cname}: token {token!r}: a u length must be 4k+1")
        doubtful = True
    if length is not None:
        if clearing is None:
            bad(field, f"column {cname}: fixed text needs a clearing ({', '.join(CLEARINGS)})")
        elif clearing not in CLEARINGS:
            bad(field, f"column {cname}: clearing {clearing!r} is not one of {', '.join(CLEARINGS)}")
    elif clearing is not None:
        bad(field, f"column {cname}: only a fixed-length text takes a clearing")
    return letter, length, doubtful


def _check_columns(cls, raw_columns, bad):
    """The column list: each column's name, token and clearing, then the table's size."""
    known = isinstance(raw_columns, list) and bool(raw_columns)
    cols = _Columns(known)
    if not known:
        bad("columns", "must be a non-empty list")
        return cols
    seen = {}
    for i, rc in enumerate(raw_columns):
        field = f"columns[{i + 1}]"
        if not isinstance(rc, list) or len(rc) not in (2, 3) or not all(_is_text(x) for x in rc):
            bad(field, "must be [name, token] or [name, token, clearing]")
            if isinstance(rc, list) and rc and isinstance(rc[0], str):
                cols.rejected.add(rc[0].lower())
            else:
                cols.known = False  # what stands for this column is not known
            continue
        cname, token = rc[0], rc[1]
        clearing = rc[2] if len(rc) == 3 else None
        _check_column_name(cls, cname, field, bad)
        checked = _check_token(cname, token, clearing, field, bad)
        if checked is None:
            cols.rejected.add(cname.lower())
            continue
        letter, length, doubtful = checked
        if doubtful:
            cols.doubtful.add(cname.lower())
        folded = cname.lower()
        if folded in seen:
            bad(field, f"column {cname} clashes with column {seen[folded]}")
        seen[folded] = cname
        cols.list.append(Column(cname, token, letter, length, clearing))
    if len(raw_columns) > MAX_COLUMNS:
        bad("columns", f"{len(raw_columns)} columns; a table has at most {MAX_COLUMNS} (the "
                       f"columns' positions in name order are unsigned shorts)")
    elif not cols.rejected and not cols.doubtful and binding_bytes(cols.list) > MAX_BINDING_BYTES:
        bad("columns", f"the row record, reserved areas and indicators take "
                       f"{binding_bytes(cols.list)} bytes; a binding holds at most "
                       f"{MAX_BINDING_BYTES} of them")
    return cols


def _check_types(types, cols, bad):
    """The type string: the columns' tokens, each followed by '|'."""
    expected = "".join(c.token + "|" for c in cols.list)
    if not cols.list or not cols.known or cols.rejected or cols.doubtful or types == expected:
        return  # (compared only with tokens that are all accepted)
    written = types.split("|")
    if not types.endswith("|"):
        bad("types", f"{types!r} must end with '|'")
    elif len(written) - 1 != len(cols.list):
        bad("types", f"{len(written) - 1} tokens for {len(cols.list)} columns")
    else:
        bad("types", f"{types!r} differs from the column tokens {expected!r}")


def _check_keys(raw, serial, cols, bad):
    """The serial column, the primary key and the key column; returns (keys, key column)."""
    if serial and not cols.reported(serial):
        col = cols.by_name(serial)
        if col is None:
            bad("serial", f"{serial!r} names no column")
        elif col.letter not in "ib":
            bad("serial", f"serial column {serial} has token {col.token!r}; it must be 'i' or 'b'")

    keys = raw["primary_key"]
    if not isinstance(keys, list) or not all(_is_text(k) for k in keys):
        bad("primary_key", "must be a list of strings")
        keys = []
    named = {}  # folded column name -> the first item naming it
    for i, item in enumerate(keys):
        field = f"primary_key[{i + 1}]"
        folded = _strip_key(item).lower()
        if not cols.names(item):
            bad(field, f"{item!r} names no column")
        elif folded in named and not cols.reported(item):
            column = next(c.name for c in cols.list if c.name.lower() == folded)
            bad(field, f"{item!r} names column {column} again ({named[folded]} names it)")
        named.setdefault(folded, field)

    key_column = raw.get("key_column")
    if key_column is None:
        return keys, serial
    if serial:
        bad("key_column", "only a table without a serial column names a key column")
    elif not key_column:
        bad("key_column", "must not be empty (leave it out instead)")
    elif cols.reported(key_column):
        pass
    elif len(keys) != 1 or _strip_key(keys[0]) != key_column or cols.by_name(key_column) is None:
        bad("key_column", f"{key_column!r} must be the table's single primary-key column")
    return keys, key_column


def _check_order_by(order_by, cols, bad):
    if order_by:
        for item in order_by.split(","):
            if not cols.names(item):
                bad("order_by", f"{item.strip()!r} names no column")


def _check_foreign_keys(raw_fks, cols, bad):
    """The foreign-key declarations; their references are kept as written (none is followed)."""
    fks = []
    if not isinstance(raw_fks, list):
        bad("foreign_keys", "must be a list")
        return fks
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
            if not cols.names(local):
                bad(field, f"local column {local!r} names no column")
        fks.append(ForeignKey(ref, [tuple(p) for p in pairs]))
    return fks


def _check_table(rel, subsystem, raw, index, problems):
    """Validates one [[table]] entry; returns a Table or None."""
    where = f"{rel}: table #{index + 1}"
    if not isinstance(raw, dict):
        problems.add(f"{where}: table: must be a [[table]] entry")
        return None
    name = raw.get("class")
    if isinstance(name, str) and IDENT.match(name):  # else the table is known by its place
        where = f"{rel}: table {name}"
    before = len(problems)

    def bad(field, message):
        problems.add(f"{where}: {field}: {message}")

    if "defined" in raw:
        if raw["defined"] is not False:
            bad("defined", "only false is allowed: a table with a definition leaves it out")
            return None
        return _check_undefined(rel, subsystem, raw, bad)

    if not _check_fields(raw, bad):
        return None
    texts = _check_texts(raw, bad)
    if not _check_names(raw, bad) or not texts:
        return None
    cls, sql = raw["class"], raw["sql"]
    _check_stamps(raw, sql, bad)
    cols = _check_columns(cls, raw["columns"], bad)
    _check_types(raw["types"], cols, bad)
    keys, key_column = _check_keys(raw, raw["serial"], cols, bad)
    _check_order_by(raw["order_by"], cols, bad)
    fks = _check_foreign_keys(raw["foreign_keys"], cols, bad)
    if len(problems) > before:
        return None
    return Table(rel, subsystem, cls, sql, raw["header"], raw["line"], raw["revision"], raw["types"],
                 raw["serial"], key_column, list(keys), raw["order_by"], cols.list, fks)


def _check_file_name(name, problems):
    """Whether a schema file's name can stand in the generated files' head comments."""
    shown = os.fsencode(name).decode("utf-8", "backslashreplace")
    try:
        name.encode("utf-8")
    except UnicodeEncodeError:
        problems.add(f"schema/{shown}: file name: not valid UTF-8; the generated files name their "
                     f"source file")
        return False
    if any(ord(ch) < 0x20 or ord(ch) == 0x7f for ch in name):
        problems.add(f"schema/{shown.encode('unicode_escape').decode('ascii')}: file name: holds a "
                     f"control character; the generated files name their source file")
        return False
    return True


def _load_order(root, problems):
    """The fixed order as [(class, subsystem, sql)], the classes it names (also in malformed
    entries), and whether it was read whole; None for the order when it could not be read."""
    order_raw = _load_toml(root, ORDER_FILE, problems)
    if order_raw is None:
        return None, set(), False
    order, listed, whole = [], set(), True
    entries = order_raw.get("tables")
    if not isinstance(entries, list) or set(order_raw) != {"tables"}:
        problems.add(f"{ORDER_FILE}: tables: must be the file's one list")
        entries = []
        whole = False
    seen = set()
    for i, e in enumerate(entries):
        if isinstance(e, list) and e and isinstance(e[0], str):
            listed.add(e[0])
        if (not isinstance(e, list) or len(e) != 3 or not _is_text(e[0]) or not IDENT.match(e[0])
                or not isinstance(e[1], int) or not _is_text(e[2]) or not IDENT.match(e[2])):
            problems.add(f"{ORDER_FILE}: tables[{i + 1}]: must be [class, subsystem, SQL name]")
            continue
        if e[0] in seen:
            problems.add(f"{ORDER_FILE}: tables[{i + 1}]: class {e[0]} is listed twice")
        seen.add(e[0])
        order.append((e[0], e[1], e[2]))
    return order, listed, whole


def load_catalogue(root):
    """Returns (tables by class name, order as [(class, subsystem, sql)]); raises CatalogueError."""
    problems = Problems()
    order, listed, order_whole = _load_order(root, problems)
    # Whether the order and every subsystem file could be read whole: only then is a table
    # missing from one or the other, rather than lost with a problem already reported.
    files_whole = order is not None
    order = order or []
    order_by_class = {c: (n, s) for c, n, s in order}

    tables = {}
    declared = set()  # classes the subsystem files name, also in tables refused
    unnamed = set()  # the SQL names of tables whose class is not a name at all
    schema_dir = os.path.join(root, "schema")
    files = sorted(f for f in os.listdir(schema_dir) if f.endswith(".toml") and f != "order.toml")
    for name in files:
        rel = f"schema/{name}"
        if not _check_file_name(name, problems):
            files_whole = False
            continue
        data = _load_toml(root, rel, problems)
        if data is None:
            files_whole = False
            continue
        for key in data:
            if key not in ("subsystem", "name", "table"):
                problems.add(f"{rel}: {key}: unknown field")
        subsystem = data.get("subsystem")
        if not isinstance(subsystem, int) or isinstance(subsystem, bool):
            problems.add(f"{rel}: subsystem: must be the subsystem's number")
            files_whole = False
            continue
        raw_tables = data.get("table", [])
        if not isinstance(raw_tables, list):
            problems.add(f"{rel}: table: must be a list of [[table]] entries")
            files_whole = False
            continue
        for i, raw in enumerate(raw_tables):
            cls = raw.get("class") if isinstance(raw, dict) else None
            if isinstance(cls, str) and IDENT.match(cls):
                declared.add(cls)
            elif isinstance(raw, dict) and isinstance(raw.get("sql"), str):
                unnamed.add(raw["sql"])  # the order's entry of that SQL name is this table's
            else:
                files_whole = False  # a table of no known class
            t = _check_table(rel, subsystem, raw, i, problems)
            if t is None:
                continue
            where = f"{rel}: table {t.class_name}"
            if t.class_name in tables:
                problems.add(f"{where}: class: defined twice (also in {tables[t.class_name].source})")
                continue
            if t.class_name not in order_by_class:
                if order_whole and t.class_name not in listed:
                    problems.add(f"{where}: class: missing from {ORDER_FILE}")
            else:
                sub, sql = order_by_class[t.class_name]
                if sub != subsystem:
                    problems.add(f"{where}: class: {ORDER_FILE} puts it in subsystem {sub}")
                if sql != t.sql:
                    problems.add(f"{where}: sql: {t.sql!r} but {ORDER_FILE} says {sql!r}")
            tables[t.class_name] = t

    headers = {}
    for t in tables.values():
        if t.sql in headers:
            problems.add(f"{t.source}: table {t.class_name}: sql: {t.sql!r} is also the SQL name of "
                         f"{headers[t.sql]}")
        headers[t.sql] = t.class_name

    if files_whole:
        for i, (cls, _, sql) in enumerate(order):
            if cls not in declared and sql not in unnamed:
                problems.add(f"{ORDER_FILE}: table {cls}: class: tables[{i + 1}] lists it, but no "
                             f"file of schema/ defines it")

    # What the generated code declares for each table must be declared once.
    owners = {}
    for t in tables.values():
        for name, what in declared_names(t):
            owner = owners.get(name)
            if owner is None:
                owners[name] = (t, what)
            elif owner[0] is not t and not (what == owner[1] == "header guard"):
                problems.add(f"{t.source}: table {t.class_name}: class: its {what} {name} is also "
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


def binding_bytes(columns):
    """What a binding's own fields take: row record, reserved areas and indicators."""
    reserves = sum(reserve_size(c) for c in u_reserves(columns))
    return record_size(columns) + reserves + 8 * len(columns)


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


def u_reserves(columns):
    """The "u" columns with a length: each has an area of its own beside the row record."""
    return [c for c in columns if c.letter == "u" and c.fixed_text]


def reserve_size(c):
    return (c.length - 1) // 4 + 1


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
    for c in u_reserves(t.columns):
        out.append(f"  char {reserve_name(c)}[{reserve_size(c)}];\n")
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
        args += [f"ZELDB_PROBE_MEMBER({T}, {reserve_name(c)})" for c in u_reserves(t.columns)]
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


# --------------------------------------------------------------------------------------------
# Writing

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


def _reconfigure_output():
    # A message quotes catalogue values as written: never fail to print one.
    for stream in (sys.stdout, sys.stderr):
        if hasattr(stream, "reconfigure"):
            stream.reconfigure(errors="backslashreplace")


def main(argv=None):
    _reconfigure_output()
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
    files = {rel: text.encode("utf-8") for rel, text in render(tables, order).items()}
    stale, foreign = survey(args.root, files)
    changed, blocked = [], []
    for rel, data in sorted(files.items()):
        try:
            if current_bytes(args.root, rel) != data:
                changed.append(rel)
        except WriteError as e:
            blocked.append(e)
    for rel in foreign:
        print(f"note: {rel}: left in place: the generator did not write it", file=sys.stderr)
    if args.check:
        if changed or stale or blocked:
            for rel in changed:
                print(f"out of date: {rel}", file=sys.stderr)
            for e in blocked:
                print(f"out of date: {e.rel} ({e.reason})", file=sys.stderr)
            for rel in stale:
                print(f"no longer generated: {rel}", file=sys.stderr)
            print(f"generated files differ from the catalogue; run: {REGENERATE}", file=sys.stderr)
            return 1
        return 0
    if blocked:
        for e in blocked:
            print(f"error: cannot write {e.rel}: {e.reason}", file=sys.stderr)
        print("nothing was written", file=sys.stderr)
        return 3
    try:
        left = commit(args.root, {rel: files[rel] for rel in changed}, stale)
    except WriteError as e:
        print(f"error: cannot write {e.rel}: {e.reason}", file=sys.stderr)
        return 3
    for rel in left:
        print(f"note: {rel}: could not be removed; the next run removes it", file=sys.stderr)
    print(f"{len(tables)} tables; {len(changed)} file(s) written, {len(stale)} removed")
    return 0


if __name__ == "__main__":
    sys.exit(main())
