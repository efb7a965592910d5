"""Reading and validation of the catalogue: a table that would not build is refused with one
located problem per bad value ("file: table: field: problem")."""

import codecs
import contextlib
import os
import re
import string
import sys
import tomllib
import unicodedata

from .model import (CLEARINGS, HEADER_PREFIX, MAX_BINDING_BYTES, MAX_COLUMNS, MAX_FILE_NAME,
                    MAX_LINE, MAX_SUBSYSTEM, ORDER_FILE, Column, ForeignKey, Table,
                    binding_bytes)
from .names import CXX_KEYWORDS, IDENT, class_name_taken, reserved_name

TOKEN = re.compile(r"([ixbftsu])([1-9][0-9]*)?\Z")
# An RCS revision: a trunk revision, or a revision on a branch of any depth (the library passes
# it on as text).
REVISION = re.compile(r"[0-9]+\.[0-9]+(\.[0-9]+\.[0-9]+)*\Z")

TABLE_KEYS_REQUIRED = (
    "class", "sql", "header", "line", "revision", "types", "serial", "primary_key", "order_by",
    "columns", "foreign_keys",
)
TABLE_KEYS_OPTIONAL = ("key_column",)
# A table whose definition is not available: bound without columns; only these fields, and at
# times its key column, the one value beside its names that is known of some such tables.
UNDEFINED_KEYS = ("class", "sql", "defined", "typed_row")
UNDEFINED_KEYS_OPTIONAL = ("key_column",)


class CatalogueError(Exception):
    """A list of problems, each naming file, table and field."""

    def __init__(self, problems):
        super().__init__("\n".join(problems))
        self.problems = problems


class Problems(list):
    """The problems found in a catalogue, each naming file, table and field."""

    def add(self, text):
        self.append(text)


def _load_toml(root, rel, problems):
    path = os.path.join(root, rel)
    try:
        with open(path, "rb") as f:
            data = f.read()
        if data.startswith(codecs.BOM_UTF8):
            # TOML has no byte-order mark; the parser would report the first statement as invalid.
            problems.add(f"{rel}: not valid TOML: the file begins with a byte-order mark (at line 1, "
                         f"column 1); save it as UTF-8 without one")
            return None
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


_ASCII_LOWER = str.maketrans(string.ascii_uppercase, string.ascii_lowercase)


def _folded(name):
    """A name as the library compares names without regard to letter case: A to Z only."""
    return name.translate(_ASCII_LOWER)


def _shown(name):
    """A name as a message quotes it: whole, or its start when it is long."""
    return repr(name) if len(name) <= 40 else repr(name[:40]) + "..."


def _number(n):
    """A whole number as a message gives it: whole, or its start and its count of digits."""
    text = str(n)
    return text if len(text) <= 40 else f"{text[:40]}... ({len(text.lstrip('-'))} digits)"


def _is_number(v):
    return isinstance(v, int) and not isinstance(v, bool)


@contextlib.contextmanager
def _long_numbers():
    """Reads numbers of any length (Python refuses to convert more than 4,300 digits by
    default), so that a long one is refused as out of range like any other."""
    limit = sys.get_int_max_str_digits()
    sys.set_int_max_str_digits(0)
    try:
        yield
    finally:
        sys.set_int_max_str_digits(limit)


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
    """A table without a definition: its names, whether it has a typed row description and, where
    it is known, its key column. Every other value stays empty: nothing is known of it."""
    missing = [key for key in UNDEFINED_KEYS if key not in raw]
    unknown = [key for key in raw if key not in UNDEFINED_KEYS + UNDEFINED_KEYS_OPTIONAL]
    for key in missing:
        bad(key, "missing")
    for key in unknown:
        bad(key, "a table without a definition takes only " + ", ".join(UNDEFINED_KEYS)
            + " and " + ", ".join(UNDEFINED_KEYS_OPTIONAL))
    if missing or unknown:
        return None
    if not isinstance(raw["typed_row"], bool):
        bad("typed_row", "must be true or false")
        return None
    key_column = raw.get("key_column", "")
    if "key_column" in raw and not _key_column_named(key_column, bad):
        return None
    if not _check_names(raw, bad, defined=False, typed_row=raw["typed_row"]):
        return None
    cls, sql = raw["class"], raw["sql"]
    return Table(rel, subsystem, cls, sql, HEADER_PREFIX + sql, 0, "", "", "", key_column, [], "", [],
                 [], defined=False, typed_row=raw["typed_row"])


def _key_column_named(key_column, bad):
    """Whether a key column, where one is given, is written as a column's name; False after
    reporting it otherwise."""
    if not _is_text(key_column):
        bad("key_column", "must be a one-line string")
    elif not key_column:
        bad("key_column", "must not be empty (leave it out instead)")
    elif not IDENT.match(key_column):
        bad("key_column", f"{_shown(key_column)} is not a column name (an identifier)")
    else:
        return True
    return False


def _check_stamps(raw, sql, bad):
    """The header path, the registration-failure line and the revision stamp."""
    if raw["header"] != HEADER_PREFIX + sql:
        bad("header", f"{raw['header']!r} must be {HEADER_PREFIX + sql!r}")
    line = raw["line"]
    if not _is_number(line) or line <= 0:
        bad("line", f"{_number(line) if _is_number(line) else repr(line)} must be a positive integer")
    elif line > MAX_LINE:
        bad("line", f"{_number(line)} is larger than {MAX_LINE}, the largest line a registration "
                    f"failure reports (an int)")
    if not REVISION.match(raw["revision"]):
        bad("revision", f"{_shown(raw['revision'])} must be an RCS revision: an even number of "
                        f"dot-separated numbers (1.47, 1.47.210.2, 1.1.278.4.2.1)")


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
        folded = _folded(_strip_key(item))
        return (not self.known or folded in self.rejected
                or any(_folded(c.name) == folded for c in self.list))

    def reported(self, item):
        """Whether a reference names a column that is already reported."""
        return not self.known or _folded(_strip_key(item)) in self.rejected


def _check_column_name(cls, cname, field, bad):
    own = {cls: "the table's binding", cls + "_t": "the table's row record",
           cls + "_t2": "the table's typed row description"}
    if not IDENT.match(cname):
        bad(field, f"column name {_shown(cname)} is not an identifier")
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
    if digits is None:
        length = None
    elif len(digits) > len(str(MAX_BINDING_BYTES)):
        length = MAX_BINDING_BYTES + 1  # too long whatever the digits; never converted
    else:
        length = int(digits)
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
                cols.rejected.add(_folded(rc[0]))
            else:
                cols.known = False  # what stands for this column is not known
            continue
        cname, token = rc[0], rc[1]
        clearing = rc[2] if len(rc) == 3 else None
        _check_column_name(cls, cname, field, bad)
        checked = _check_token(cname, token, clearing, field, bad)
        if checked is None:
            cols.rejected.add(_folded(cname))
            continue
        letter, length, doubtful = checked
        if doubtful:
            cols.doubtful.add(_folded(cname))
        folded = _folded(cname)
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
        folded = _folded(_strip_key(item))
        if not cols.names(item):
            bad(field, f"{item!r} names no column")
        elif folded in named and not cols.reported(item):
            column = next(c.name for c in cols.list if _folded(c.name) == folded)
            bad(field, f"{item!r} names column {column} again ({named[folded]} names it)")
        named.setdefault(folded, field)

    key_column = raw.get("key_column")
    if key_column is None:
        return keys, serial
    if serial:
        bad("key_column", "only a table without a serial column names a key column")
    elif not _key_column_named(key_column, bad):
        pass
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
        named = {}  # local text -> the first pair naming it
        for j, (local, _) in enumerate(pairs):
            if local in named:
                # The library maps each local text to one referenced column: a second pair is lost.
                if cols.names(local) and not cols.reported(local):
                    bad(f"{field}: pairs[{j + 1}]", f"local column {local!r} is named again ({named[local]} "
                                                    f"names it); the declaration's map keeps one pair per "
                                                    f"local column")
                continue
            named[local] = f"pairs[{j + 1}]"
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


def _is_catalogue_file(name):
    return name.endswith(".toml") and not name.startswith(".")


def _misnamed(name):
    """Whether a file of schema/ looks like a catalogue file of another name: ".toml" in another
    letter case, or followed by more ("44-new.TOML", "44-new.toml.txt")."""
    lower = name.lower()
    return (not name.startswith(".") and not _is_catalogue_file(name)
            and (lower.endswith(".toml") or ".toml." in lower))


def _not_read(misnamed):
    """What the message of a table defined nowhere adds about files that were not read."""
    if not misnamed:
        return ""
    return (f" (not read: {', '.join('schema/' + _shown_file_name(n) for n in misnamed)}; a catalogue "
            f"file's name ends in \".toml\")")


def _shown_file_name(name):
    """A file name as a message gives it: bytes that are not UTF-8, and control characters,
    escaped."""
    shown = os.fsencode(name).decode("utf-8", "backslashreplace")
    if shown == name and any(unicodedata.category(ch) == "Cc" for ch in name):  # C0, DEL and C1
        return name.encode("unicode_escape").decode("ascii")
    return shown


def _check_file_name(name, problems):
    """Whether a schema file's name can stand in the generated files' head comments."""
    try:
        name.encode("utf-8")
    except UnicodeEncodeError:
        problems.add(f"schema/{_shown_file_name(name)}: file name: not valid UTF-8; the generated files "
                     f"name their source file")
        return False
    if any(unicodedata.category(ch) == "Cc" for ch in name):  # C0, DEL and C1
        problems.add(f"schema/{_shown_file_name(name)}: file name: holds a control character; the "
                     f"generated files name their source file")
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
                or not _is_subsystem(e[1]) or not _is_text(e[2]) or not IDENT.match(e[2])):
            problems.add(f"{ORDER_FILE}: tables[{i + 1}]: must be [class, subsystem, SQL name]")
            continue
        if e[0] in seen:
            problems.add(f"{ORDER_FILE}: tables[{i + 1}]: class {e[0]} is listed twice")
        seen.add(e[0])
        order.append((e[0], e[1], e[2]))
    return order, listed, whole


def _is_subsystem(v):
    return _is_number(v) and 0 <= v <= MAX_SUBSYSTEM


def load_catalogue(root):
    """Returns (tables by class name, order as [(class, subsystem, sql)]); raises CatalogueError."""
    with _long_numbers():
        return _load_catalogue(root)


def _load_catalogue(root):
    problems = Problems()
    schema_dir = os.path.join(root, "schema")
    try:
        listed_files = os.listdir(schema_dir)
    except OSError as e:
        problems.add(f"schema/: cannot read the catalogue's folder: {e.strerror} (in {root}); give the "
                     f"repository's root with --root")
        raise CatalogueError(problems) from None
    order, listed, order_whole = _load_order(root, problems)
    # Whether the order and every subsystem file could be read whole: only then is a table
    # missing from one or the other, rather than lost with a problem already reported.
    files_whole = order is not None
    order = order or []
    order_by_class = {c: (n, s) for c, n, s in order}

    tables = {}
    declared = set()  # classes the subsystem files name, also in tables refused
    unnamed = set()  # the SQL names of tables whose class is not a name at all
    # A name that begins with "." is no catalogue file (editors' lock files and swap files); one
    # that looks like a catalogue file's misnamed is not read, but named where a table is missing.
    files = sorted(f for f in listed_files if _is_catalogue_file(f) and f != "order.toml")
    misnamed = sorted(f for f in listed_files if _misnamed(f))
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
        if not _is_subsystem(subsystem):
            problems.add(f"{rel}: subsystem: must be the subsystem's number, from 0 to {MAX_SUBSYSTEM}")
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
                    problems.add(f"{where}: class: {ORDER_FILE} puts it in subsystem {_number(sub)}")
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
                             f"file of schema/ defines it{_not_read(misnamed)}")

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
    if not tables and not problems:
        problems.add(f"{ORDER_FILE}: tables: the catalogue has no table; the library binds at least one")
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

