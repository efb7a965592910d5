"""The table generator: its refusal of malformed catalogues, and its output."""
import ast
import contextlib
import errno
import io
import itertools
import os
import select
import shutil
import stat
import subprocess
import sys
import tempfile
import textwrap
import threading
import unittest
from unittest import mock

ROOT = os.environ.get("ZELDB_ROOT") or os.path.dirname(os.path.dirname(os.path.dirname(
    os.path.abspath(__file__))))
sys.path.insert(0, os.path.join(ROOT, "tools"))
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import gen_tables  # noqa: E402
from old_pythons import old_pythons  # noqa: E402
from tablegen import catalogue, write  # noqa: E402

ORDER = textwrap.dedent("""\
    tables = [
      ["Alpha", 2, "Alpha"],
      ["BetaTask", 2, "betaTask"],
      ["Gamma", 3, "Gamma"],
    ]
    """)

TABLES = textwrap.dedent("""\
    subsystem = 2
    name = "Test tables"

    [[table]]
    class = "Alpha"
    sql = "Alpha"
    header = "source/include/Db/Tbl/Alpha"
    line = 468
    revision = "1.47.210.2"
    types = "i|s256|x|u1021|"
    serial = "id"
    primary_key = ["id", " name"]
    order_by = "id"
    columns = [
      ["id", "i"],
      ["name", "s256", "strncpy_s"],
      ["modified", "x"],
      ["title", "u1021", "zero"],
    ]
    foreign_keys = [
      { references = "APP_Client", pairs = [["id", "id"]] },
    ]

    [[table]]
    class = "BetaTask"
    sql = "betaTask"
    header = "source/include/Db/Tbl/betaTask"
    line = 12
    revision = "1.2"
    types = "b|s|t|f|"
    serial = "counter"
    primary_key = []
    order_by = ""
    columns = [
      ["counter", "b"],
      ["note", "s"],
      ["at", "t"],
      ["ratio", "f"],
    ]
    foreign_keys = []
    """)


UNDEFINED = textwrap.dedent("""\
    subsystem = 3
    [[table]]
    class = "Gamma"
    sql = "Gamma"
    defined = false
    typed_row = false
    """)


# A table without a definition, for a file of its own.
UNDEFINED_DELTA = '[[table]]\nclass = "Delta"\nsql = "Delta"\ndefined = false\ntyped_row = false\n'


def names(cls, sql=None):
    """The class, SQL name and header lines of a table (the SQL name is the class's unless given)."""
    sql = sql or cls
    return f'class = "{cls}"\nsql = "{sql}"\nheader = "source/include/Db/Tbl/{sql}"'


def beta_renamed(what, cls, message, sql=None):
    """A case that renames table BetaTask to `cls` in its file and in the fixed order."""
    return (what, names("BetaTask", "betaTask"), names(cls, sql), message,
            {"order": ('["BetaTask", 2, "betaTask"]', f'["{cls}", 2, "{sql or cls}"]')})


# Where the generator writes (see tablegen.emit.render).
GENERATED_DIRS = ("source", "platform", "tests")


def written(root):
    """Every file under a generated directory of a repository root."""
    found = []
    for d in GENERATED_DIRS:
        for base, _, names in os.walk(os.path.join(root, d)):
            found += [os.path.relpath(os.path.join(base, n), root) for n in names]
    return sorted(found)


class Catalogue:
    """A throwaway repository root holding a valid catalogue."""

    def __init__(self):
        self.root = tempfile.mkdtemp(prefix="gen_tables_")
        os.makedirs(os.path.join(self.root, "schema"))
        self.write("schema/order.toml", ORDER)
        self.write("schema/02-test.toml", TABLES)
        self.write("schema/03-other.toml", UNDEFINED)

    def write(self, rel, text):
        # (A lone surrogate stands for a byte that is not UTF-8, as in os.fsdecode.)
        with open(os.path.join(self.root, rel), "w", encoding="utf-8", errors="surrogateescape") as f:
            f.write(text)

    def read(self, rel):
        with open(os.path.join(self.root, rel)) as f:
            return f.read()

    def run(self, *args):
        code, _, err = self.run_all(*args)
        return code, err

    def run_all(self, *args):
        """A run: (exit status, what it printed, what it printed on stderr)."""
        err, out = io.StringIO(), io.StringIO()
        with contextlib.redirect_stderr(err), contextlib.redirect_stdout(out):
            code = gen_tables.main(["--root", self.root, *args])
        return code, out.getvalue(), err.getvalue()

    def close(self):
        shutil.rmtree(self.root)


# A binding's fields take at most MAX_FIELDS bytes; BetaTask's 4 columns take 112 (an 80-byte
# row record and 4 indicators), and with a fifth column, a text of PAD bytes, exactly that.
MAX_FIELDS = 1048576
PAD = MAX_FIELDS - 80 - 5 * 8
ALPHA_NAME = 1047245


def edited(rel, text, old, new, order=None, file=None, also=None, folder=None, remove=(), rename=None,
           beside=()):
    """A fresh catalogue with `old` replaced by `new` in `text`, written to `rel` (or, with
    `file`, to that file in its place), and the fixed order edited by `order` (old, new); `also`
    is a second edit (old, new) of the text, `folder` a folder made beside it, `beside` files
    (path, text) written beside it, `remove` files of the catalogue removed and `rename` a path
    (old, new) renamed once all is written."""
    if old not in text:
        raise AssertionError(f"the case must change the catalogue: {old!r}")
    cat = Catalogue()
    if file is not None:
        os.remove(os.path.join(cat.root, rel))
    text = text.replace(old, new, 1)
    if also is not None:  # a second edit of the same text
        if also[0] not in text:
            raise AssertionError(f"the case must change the catalogue: {also[0]!r}")
        text = text.replace(also[0], also[1], 1)
    cat.write(file or rel, text)
    if folder is not None:
        os.mkdir(os.path.join(cat.root, folder))
    for path, content in beside:
        cat.write(path, content)
    if order is not None:
        if order[0] not in ORDER:
            raise AssertionError(f"the case must change the order: {order[0]!r}")
        cat.write("schema/order.toml", ORDER.replace(order[0], order[1], 1))
    for other in remove:
        os.remove(os.path.join(cat.root, other))
    if rename is not None:
        os.rename(os.path.join(cat.root, rename[0]), os.path.join(cat.root, rename[1]))
    return cat


class MalformedCatalogue(unittest.TestCase):
    # (what is wrong, old text, new text, what the message must name[, more]): each case is one
    # bad value, and gives one error unless `more` says otherwise ("errors"); "order" is an edit
    # of the fixed order (old, new) made with it.
    CASES = [
        ("unknown token", '["modified", "x"]', '["modified", "q"]',
         "table Alpha: columns[3]: column modified: bad token 'q'"),
        ("length too short", '"s256", "strncpy_s"', '"s1", "strncpy_s"', "a text length is at least 2"),
        ("u length not 4k+1", '["title", "u1021", "zero"]', '["title", "u1024", "zero"]',
         "token 'u1024': a u length must be 4k+1"),
        ("length on a number", '["modified", "x"]', '["modified", "x8"]', "only s and u take a length"),
        ("tokens and columns differ", 'types = "i|s256|x|u1021|"', 'types = "i|s256|x|"',
         "table Alpha: types: 3 tokens for 4 columns"),
        ("token differs", 'types = "i|s256|x|u1021|"', 'types = "i|s256|b|u1021|"',
         "differs from the column tokens"),
        ("type string without its last bar", 'types = "i|s256|x|u1021|"', 'types = "i|s256|x|u1021"',
         "must end with '|'"),
        ("key item names no column", 'primary_key = ["id", " name"]', 'primary_key = ["id", " nmae"]',
         "table Alpha: primary_key[2]: ' nmae' names no column"),
        ("serial names no column", 'serial = "id"', 'serial = "ident"', "serial: 'ident' names no column"),
        ("serial of another token", 'serial = "id"', 'serial = "modified"',
         "serial column modified has token 'x'; it must be 'i' or 'b'"),
        ("fixed text without clearing", '["name", "s256", "strncpy_s"]', '["name", "s256"]',
         "column name: fixed text needs a clearing"),
        ("clearing of a number", '["id", "i"]', '["id", "i", "zero"]', "only a fixed-length text takes a clearing"),
        ("unknown clearing", '"s256", "strncpy_s"', '"s256", "memset"', "clearing 'memset' is not one of"),
        ("two columns differing in case", '["title", "u1021", "zero"]', '["Name", "u1021", "zero"]',
         "column Name clashes with column name"),
        ("column that cannot be a field", '["modified", "x"]', '["delete", "x"]', "cannot be a field"),
        ("header of another name", 'header = "source/include/Db/Tbl/Alpha"', 'header = "source/include/Db/Tbl/alpha"',
         "header: 'source/include/Db/Tbl/alpha' must be 'source/include/Db/Tbl/Alpha'"),
        ("revision of an odd count of numbers", 'revision = "1.47.210.2"', 'revision = "1.47.210"',
         "table Alpha: revision: '1.47.210' must be an RCS revision: an even number of dot-separated numbers "
         "(1.47, 1.47.210.2, 1.1.278.4.2.1)"),
        ("revision of a branch of a branch, cut short", 'revision = "1.47.210.2"', 'revision = "1.1.278.4.2"',
         "table Alpha: revision: '1.1.278.4.2' must be an RCS revision"),
        ("revision of another form", 'revision = "1.47.210.2"', 'revision = "1.47.210.2."',
         "table Alpha: revision: '1.47.210.2.' must be an RCS revision"),
        ("line not a number", "line = 468", 'line = "468"', "line: '468' must be a positive integer"),
        ("line zero", "line = 468", "line = 0", "line: 0 must be a positive integer"),
        ("unknown field", 'order_by = "id"', 'order_by = "id"\nsort = "id"', "table Alpha: sort: unknown field"),
        ("missing field", 'order_by = "id"\n', "", "table Alpha: order_by: missing"),
        ("sort order names no column", 'order_by = "id"', 'order_by = "id, nope"', "order_by: 'nope' names no column"),
        ("key column beside a serial", 'serial = "id"', 'serial = "id"\nkey_column = "id"',
         "only a table without a serial column names a key column"),
        ("foreign key without pairs", 'pairs = [["id", "id"]]', "pairs = []", "pairs must be a non-empty list"),
        ("foreign key on no column", 'pairs = [["id", "id"]]', 'pairs = [["ident", "id"]]',
         "local column 'ident' names no column"),
        # The library's map of a declaration holds one pair per local column as written.
        ("foreign key naming a local column twice", 'pairs = [["id", "id"]]', 'pairs = [["id", "id"], ["id", "groupId"]]',
         "table Alpha: foreign_keys[1]: pairs[2]: local column 'id' is named again (pairs[1] names it); the "
         "declaration's map keeps one pair per local column"),
        ("foreign key naming a missing local column twice: one problem", 'pairs = [["id", "id"]]',
         'pairs = [["ident", "id"], ["ident", "groupId"]]',
         "table Alpha: foreign_keys[1]: local column 'ident' names no column"),
        ("SQL name of another form", 'sql = "betaTask"', 'sql = "beta_task"',
         "must be the class name or the class name with a lower-case first letter"),
        ("SQL name differing from the order", 'sql = "betaTask"\nheader = "source/include/Db/Tbl/betaTask"',
         'sql = "BetaTask"\nheader = "source/include/Db/Tbl/BetaTask"',
         "table BetaTask: sql: 'BetaTask' but schema/order.toml says 'betaTask'"),
        ("class not in the order", names("Alpha"), names("Delta"),
         "table Delta: class: missing from schema/order.toml", {"errors": 2}),
        ("class defined twice", names("BetaTask", "betaTask"), names("Alpha"),
         "table Alpha: class: defined twice", {"errors": 2}),
        ("not TOML", "[[table]]\nclass = \"Alpha\"", "[[table]\nclass = \"Alpha\"", "schema/02-test.toml: not valid TOML"),
        ("empty column list", '  ["counter", "b"],\n  ["note", "s"],\n  ["at", "t"],\n  ["ratio", "f"],\n', "",
         "table BetaTask: columns: must be a non-empty list"),
        # A renamed class: the file's class is not in the order, and the order's is in no file.
        ("class not in the order, listed class defined nowhere", names("Alpha"), names("Delta"),
         "schema/order.toml: table Alpha: class: tables[1] lists it, but no file of schema/ defines it",
         {"errors": 2}),
        # One bad value, one error: a column refused for its token is not reported again where the
        # serial, the key, the sort order and a foreign key name it, nor in the type string.
        ("unknown token of a column named everywhere", '["id", "i"]', '["id", "q"]',
         "table Alpha: columns[1]: column id: bad token 'q'"),
        ("length on a number of a column named everywhere", '["id", "i"]', '["id", "i4"]',
         "table Alpha: columns[1]: column id: token 'i4': only s and u take a length"),
        # Names the generated code cannot take.
        beta_renamed("class a keyword", "delete",
                     "table delete: class: 'delete' is a C++ keyword"),
        beta_renamed("SQL name a keyword", "Delete",
                     "table Delete: sql: 'delete' is a C++ keyword", sql="delete"),
        beta_renamed("class a framework class", "ZelDBRowBase",
                     "table ZelDBRowBase: class: 'ZelDBRowBase' is declared by the framework"),
        beta_renamed("class an object-like macro", "BUFSIZ",
                     "table BUFSIZ: class: 'BUFSIZ' is an object-like macro of the headers the generated code or its tests include"),
        beta_renamed("class another table's row record", "Alpha_t",
                     "table Alpha_t: class: its binding Alpha_t is also the row record of table Alpha"),
        beta_renamed("class another table's typed row description", "Alpha_t2",
                     "table Alpha_t2: class: its binding Alpha_t2 is also the typed row description of table Alpha"),
        beta_renamed("class another table's key list", "Alpha_keys",
                     "table Alpha_keys: class: its binding Alpha_keys is also the key list of table Alpha"),
        ("column an object-like macro", '["modified", "x"]', '["EINVAL", "x"]',
         "columns[3]: column name 'EINVAL' cannot be a field of the row record: it is an object-like macro"),
        ("column a macro of Boost", '["modified", "x"]', '["BOOST_VERSION", "x"]',
         "columns[3]: column name 'BOOST_VERSION' cannot be a field of the row record: it is an object-like macro"),
        ("column a name reserved to the implementation", '["modified", "x"]', '["_Modified", "x"]',
         "columns[3]: column name '_Modified' cannot be a field of the row record: it is reserved"),
        ("column a framework helper", '["modified", "x"]', '["ZelDBFreeText", "x"]',
         "columns[3]: column name 'ZelDBFreeText' cannot be a field of the row record: it is declared by the framework"),
        ("column a header guard", '["modified", "x"]', '["DB_TBL_betaTask", "x"]',
         "columns[3]: column name 'DB_TBL_betaTask' cannot be a field of the row record: DB_TBL_ begins"),
        ("column its table's binding", '["modified", "x"]', '["Alpha", "x"]',
         "columns[3]: column name 'Alpha' cannot be a field of the row record: it names the table's binding"),
        ("column its table's row record", '["modified", "x"]', '["Alpha_t", "x"]',
         "columns[3]: column name 'Alpha_t' cannot be a field of the row record: it names the table's row record"),
        ("column its table's typed row description", '["modified", "x"]', '["Alpha_t2", "x"]',
         "columns[3]: column name 'Alpha_t2' cannot be a field of the row record: it names the table's typed "
         "row description"),
        # Names declared at global scope by what the generated code and its tests include.
        beta_renamed("class a C library type", "size_t",
                     "table size_t: class: 'size_t' is declared at global scope by the generated code or by a "
                     "header that it or its tests include"),
        beta_renamed("class a system structure", "timespec", "table timespec: class: 'timespec' is declared"),
        beta_renamed("class a namespace", "boost", "table boost: class: 'boost' is declared at global scope"),
        beta_renamed("class a name of the test support", "TableProbe",
                     "table TableProbe: class: 'TableProbe' is declared at global scope"),
        beta_renamed("class whose row record is a C library type", "size",
                     "table size: class: its row record size_t is declared at global scope"),
        beta_renamed("class whose row record is a keyword", "char8",
                     "table char8: class: its row record char8_t is a C++ keyword"),
        # One bad value, one line: neither the SQL name nor the order's entry is reported with it.
        ("class empty", 'class = "BetaTask"', 'class = ""', "table #2: class: '' is not a C++ identifier"),
        ("class not a name", 'class = "BetaTask"', 'class = "Beta Task"',
         "table #2: class: 'Beta Task' is not a C++ identifier"),
        # Integers the generated code's types cannot hold, and sizes no binding can take.
        ("line beyond an int", "line = 468", "line = 9999999999",
         "table Alpha: line: 9999999999 is larger than 2147483647"),
        ("line one beyond an int", "line = 468", "line = 2147483648",
         "table Alpha: line: 2147483648 is larger than 2147483647"),
        ("text length beyond any integer type", '["name", "s256", "strncpy_s"]',
         '["name", "s99999999999999999999", "strncpy_s"]',
         "table Alpha: columns[2]: column name: token 's99999999999999999999': a text length is at most 1048576"),
        ("text length one beyond a binding", '["name", "s256", "strncpy_s"]', '["name", "s1048577", "strncpy_s"]',
         "columns[2]: column name: token 's1048577': a text length is at most 1048576"),
        ("binding one byte too large", '  ["ratio", "f"],\n', f'  ["ratio", "f"],\n  ["pad", "s{PAD + 1}", "zero"],\n',
         f"table BetaTask: columns: the row record, reserved areas and indicators take {MAX_FIELDS + 8} bytes; "
         f"a binding holds at most {MAX_FIELDS} of them",
         {"also": ('types = "b|s|t|f|"', f'types = "b|s|t|f|s{PAD + 1}|"')}),
        # With a title "u838617", Alpha's row record takes 838896 bytes and its indicators 32, well
        # within the limit; the title's reserved area adds 209655.
        ("binding too large by the reserved area of a u column", '["title", "u1021", "zero"]',
         '["title", "u838617", "zero"]',
         "table Alpha: columns: the row record, reserved areas and indicators take 1048583 bytes; "
         "a binding holds at most 1048576 of them",
         {"also": ('types = "i|s256|x|u1021|"', 'types = "i|s256|x|u838617|"')}),
        ("more columns than an unsigned short counts", '  ["ratio", "f"],\n',
         '  ["ratio", "f"],\n' + "".join(f'  ["c{i}", "i"],\n' for i in range(65532)),
         "table BetaTask: columns: 65536 columns; a table has at most 65535",
         {"also": ('types = "b|s|t|f|"', 'types = "b|s|t|f|' + "i|" * 65532 + '"')}),
        beta_renamed("name too long for a file", "B" * 256,
                     "sql: 'BBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBB'... has 256 characters; the table's header is a "
                     "file named after it, and a file name holds at most 255"),
        ("key item given twice", 'primary_key = ["id", " name"]', 'primary_key = ["id", " name", "id"]',
         "table Alpha: primary_key[3]: 'id' names column id again (primary_key[1] names it)"),
        # Names matched as the library matches them: by ASCII letter case alone (U+212A KELVIN
        # SIGN is a "k" only to Unicode).
        ("key item matching a column only by Unicode letter case", 'primary_key = ["id", " name"]',
         'primary_key = ["id", " \u212aey"]', "table Alpha: primary_key[2]: ' \u212aey' names no column",
         {"also": ('["modified", "x"]', '["key", "x"]')}),
        ("sort order matching a column only by Unicode letter case", 'order_by = "id"', 'order_by = "id, \u212aey"',
         "table Alpha: order_by: '\u212aey' names no column", {"also": ('["modified", "x"]', '["key", "x"]')}),
        ("foreign key matching a column only by Unicode letter case", 'pairs = [["id", "id"]]',
         'pairs = [["\u212aey", "id"]]', "table Alpha: foreign_keys[1]: local column '\u212aey' names no column",
         {"also": ('["modified", "x"]', '["key", "x"]')}),
        # Classes that would not compile: named after a member of the generated classes or of
        # their bases, after a function-like macro (a constructor follows the name with "("), or
        # after what the generated code declares at global scope.
        beta_renamed("class a member of its binding", "m_row",
                     "table m_row: class: 'm_row' is the name of a member of the generated classes or of their bases"),
        beta_renamed("class a function of its binding", "dataBindClearFirstTime",
                     "table dataBindClearFirstTime: class: 'dataBindClearFirstTime' is the name of a member"),
        beta_renamed("class a member of the binding's base", "m_label", "table m_label: class: 'm_label' is the name "
                     "of a member"),
        beta_renamed("class a member of the typed row description's base", "getColumnName_t2",
                     "table getColumnName_t2: class: 'getColumnName_t2' is the name of a member"),
        beta_renamed("class a reserved area of a binding", "m_uColumnReserve_title",
                     "table m_uColumnReserve_title: class: 'm_uColumnReserve_title' is the name of a member"),
        beta_renamed("class a function-like macro", "timeradd",
                     "table timeradd: class: 'timeradd' is a function-like macro of the headers the generated code "
                     "or its tests include, and a class's name is followed by \"(\" in its constructors"),
        beta_renamed("class a function-like macro of the C library", "offsetof",
                     "table offsetof: class: 'offsetof' is a function-like macro"),
        beta_renamed("class a function-like macro of the system", "FD_SET",
                     "table FD_SET: class: 'FD_SET' is a function-like macro"),
        beta_renamed("class a name the generated code declares", "probes",
                     "table probes: class: 'probes' is declared at global scope by the generated code"),
        # Numbers of more digits than Python converts by default.
        ("line of more than 4,300 digits", "line = 468", "line = " + "1" * 4301,
         "table Alpha: line: " + "1" * 40 + "... (4301 digits) is larger than 2147483647"),
        ("text length of more than 4,300 digits", '["name", "s256", "strncpy_s"]',
         '["name", "s' + "9" * 4301 + '", "strncpy_s"]',
         "table Alpha: columns[2]: column name: token 's" + "9" * 39 + "'...: a text length is at most 1048576"),
        ("subsystem of more than 4,300 digits", "subsystem = 2", "subsystem = " + "2" * 4301,
         "schema/02-test.toml: subsystem: must be the subsystem's number, from 0 to 2147483647"),
        ("subsystem beyond an int", "subsystem = 2", "subsystem = 2147483648",
         "schema/02-test.toml: subsystem: must be the subsystem's number, from 0 to 2147483647"),
        # Letter case is ASCII's alone: "_" is no letter ("|0x20" would make it DEL).
        ("key item matching a column only if '_' were a letter", 'primary_key = ["id", " name"]',
         'primary_key = ["id", "mod\\u007fx"]', "table Alpha: primary_key[2]: 'mod\\x7fx' names no column",
         {"also": ('["modified", "x"]', '["mod_x", "x"]')}),
        ("key item naming a column twice, in another case and with blanks", 'primary_key = ["id", " name"]',
         'primary_key = ["id", " name", "\\tNAME "]',
         "table Alpha: primary_key[3]: '\\tNAME ' names column name again (primary_key[2] names it)"),
        # Each of the rules below refuses its row alone.
        ("a schema file that cannot be read", "subsystem = 2", "subsystem = 2",
         "schema/04-more.toml: cannot read: Is a directory", {"folder": "schema/04-more.toml"}),
        ("text not UTF-8", 'name = "Test tables"', 'name = "Test t\udce9bles"',
         "schema/02-test.toml: not valid TOML: not UTF-8 (at line 2, column 15)"),
        ("unknown field of the file", 'name = "Test tables"', 'name = "Test tables"\nowner = "x"',
         "schema/02-test.toml: owner: unknown field"),
        ("subsystem not a number", "subsystem = 2", 'subsystem = "2"',
         "schema/02-test.toml: subsystem: must be the subsystem's number"),
        ("subsystem differing from the order", "subsystem = 2", "subsystem = 3",
         "table Alpha: class: schema/order.toml puts it in subsystem 2", {"errors": 2}),
        ("value over two lines", 'revision = "1.47.210.2"', 'revision = "1.47\\n210.2"',
         "table Alpha: revision: must be a one-line string"),
        ("SQL name over two lines", 'sql = "betaTask"', 'sql = "beta\\nTask"',
         "table BetaTask: sql: must be a one-line string"),
        ("column name not a name", '["modified", "x"]', '["modi fied", "x"]',
         "table Alpha: columns[3]: column name 'modi fied' is not an identifier"),
        ("column without its token", '["modified", "x"]', '["modified"]',
         "table Alpha: columns[3]: must be [name, token] or [name, token, clearing]"),
        ("primary key not a list", 'primary_key = ["id", " name"]', 'primary_key = "id"',
         "table Alpha: primary_key: must be a list of strings"),
        ("key column empty", 'serial = "id"', 'serial = ""\nkey_column = ""',
         "table Alpha: key_column: must not be empty (leave it out instead)"),
        ("key column beside a key of two items", 'serial = "id"', 'serial = ""\nkey_column = "id"',
         "table Alpha: key_column: 'id' must be the table's single primary-key column"),
        ("foreign keys not a list", "foreign_keys = []", 'foreign_keys = "none"',
         "table BetaTask: foreign_keys: must be a list"),
        ("foreign key without its pairs", '{ references = "APP_Client", pairs = [["id", "id"]] }',
         '{ references = "APP_Client" }', "table Alpha: foreign_keys[1]: must be { references = ..., pairs"),
        ("foreign key referencing no name", 'references = "APP_Client"', 'references = " "',
         "table Alpha: foreign_keys[1]: references must be a table name"),
        ("class defined twice, the order naming it once", names("BetaTask", "betaTask"), names("Alpha"),
         "table Alpha: class: defined twice", {"order": ('  ["BetaTask", 2, "betaTask"],\n', "")}),
        ("SQL name of two tables", names("Alpha"), names("betaTask"),
         "table BetaTask: sql: 'betaTask' is also the SQL name of betaTask",
         {"order": ('["Alpha", 2, "Alpha"]', '["betaTask", 2, "betaTask"]')}),
        # The generated files name their source file in their head comment.
        ("file name not UTF-8", "subsystem = 2", "subsystem = 2",
         "schema/02-t\\xe9st.toml: file name: not valid UTF-8", {"file": "schema/02-t\udce9st.toml"}),
        ("file name holding a line break", "subsystem = 2", "subsystem = 2",
         "schema/02-te\\nst.toml: file name: holds a control character", {"file": "schema/02-te\nst.toml"}),
        ("file name holding a C1 control", "subsystem = 2", "subsystem = 2",
         "schema/02-te\\x85st.toml: file name: holds a control character", {"file": "schema/02-te\x85st.toml"}),
        ("file beginning with a byte-order mark", "subsystem = 2", "\ufeffsubsystem = 2",
         "schema/02-test.toml: not valid TOML: the file begins with a byte-order mark (at line 1, column 1)"),
        # A root that is not the repository's (a wrong --root, or a copy of the generator).
        ("a root without schema/", "subsystem = 2", "subsystem = 2",
         "schema/: cannot read the catalogue's folder: No such file or directory (in ",
         {"rename": ("schema", "catalogue")}),
    ]

    def assert_refused(self, rel, text, old, new, message, errors=1, whole=False, **options):
        """Writes `text` with `old` replaced by `new` to `rel` of a fresh catalogue (see edited());
        the generator must refuse it with `errors` problems, one of them `message` (the whole
        line, with `whole`), each naming its file, and write nothing."""
        cat = edited(rel, text, old, new, **options)
        try:
            code, err = cat.run()
            self.assertEqual(code, 2, err)
            self.assertIn(message, err)
            self.assertNotIn("Traceback", err)
            lines = err.strip().split("\n")
            self.assertEqual(lines[-1], f"{errors} problem(s) in the catalogue; nothing was written")
            self.assertEqual(len(lines) - 1, errors, err)
            for line in lines[:-1]:
                self.assertRegex(line, r"^error: schema/(?:[^\s:]+\.toml)?: ")
            # The message's line names its file: the one changed unless the message says another.
            named = [line for line in lines if message in line]
            if whole:
                self.assertIn(f"error: {message}", lines)
            file = message.split(":")[0] if message.startswith("schema/") else rel
            self.assertTrue(named and named[0].startswith(f"error: {file}: "), err)
            self.assertEqual(written(cat.root), [], "nothing written")
        finally:
            cat.close()

    def test_each_malformed_input_is_refused_with_a_message_naming_it(self):
        for what, old, new, message, *more in self.CASES:
            with self.subTest(what):
                self.assert_refused("schema/02-test.toml", TABLES, old, new, message,
                                    **(more[0] if more else {}))

    # A change of the fixed order alone.
    ORDER_CASES = [
        ("a table listed but defined nowhere", '  ["Gamma", 3, "Gamma"],\n',
         '  ["Gamma", 3, "Gamma"],\n  ["Delta", 3, "Delta"],\n',
         "schema/order.toml: table Delta: class: tables[4] lists it, but no file of schema/ defines it"),
        ("a table missing from the order", '  ["Gamma", 3, "Gamma"],\n', "",
         "schema/03-other.toml: table Gamma: class: missing from schema/order.toml"),
        ("a malformed entry: its table is not also missing", '["Gamma", 3, "Gamma"]', '["Gamma", "3", "Gamma"]',
         "schema/order.toml: tables[3]: must be [class, subsystem, SQL name]"),
        ("not TOML: no table is missing from it", "tables = [", "tables = [[",
         "schema/order.toml: not valid TOML"),
        ("a field beside the list", "tables = [", "other = 1\ntables = [",
         "schema/order.toml: tables: must be the file's one list"),
        ("a table listed twice", '  ["Gamma", 3, "Gamma"],\n', '  ["Gamma", 3, "Gamma"],\n  ["Alpha", 2, "Alpha"],\n',
         "schema/order.toml: tables[4]: class Alpha is listed twice"),
        ("a subsystem beyond an int", '["Gamma", 3, "Gamma"]', '["Gamma", ' + "3" * 4301 + ', "Gamma"]',
         "schema/order.toml: tables[3]: must be [class, subsystem, SQL name]"),
        ("a subsystem that is not a number", '["Gamma", 3, "Gamma"]', '["Gamma", true, "Gamma"]',
         "schema/order.toml: tables[3]: must be [class, subsystem, SQL name]"),
        # A file of schema/ that is not read, as its name is no catalogue file's: a table that
        # only it defines is missing, and the message names the file (but not an editor's file).
        ("tables defined in a file named *.TOML", '  ["Gamma", 3, "Gamma"],\n',
         '  ["Gamma", 3, "Gamma"],\n  ["Delta", 4, "Delta"],\n',
         "schema/order.toml: table Delta: class: tables[4] lists it, but no file of schema/ defines it (not read: "
         "schema/04-new.TOML; a catalogue file's name ends in \".toml\")",
         {"beside": [("schema/04-new.TOML", "subsystem = 4\n" + UNDEFINED_DELTA)]}),
        ("tables defined in a file named *.toml.txt, beside one named *.Toml", '  ["Gamma", 3, "Gamma"],\n',
         '  ["Gamma", 3, "Gamma"],\n  ["Delta", 4, "Delta"],\n',
         "schema/order.toml: table Delta: class: tables[4] lists it, but no file of schema/ defines it (not read: "
         "schema/04-new.toml.txt, schema/05-other.Toml; a catalogue file's name ends in \".toml\")",
         {"beside": [("schema/04-new.toml.txt", "subsystem = 4\n" + UNDEFINED_DELTA),
                     ("schema/05-other.Toml", "subsystem = 5\n")]}),
        ("tables defined in an editor's file", '  ["Gamma", 3, "Gamma"],\n',
         '  ["Gamma", 3, "Gamma"],\n  ["Delta", 4, "Delta"],\n',
         "schema/order.toml: table Delta: class: tables[4] lists it, but no file of schema/ defines it",
         {"beside": [("schema/.#04-new.toml", "subsystem = 4\n" + UNDEFINED_DELTA)], "whole": True}),
        # Nothing would build: no unit of the library would have a table.
        ("no table at all", ORDER, "tables = []\n",
         "schema/order.toml: tables: the catalogue has no table; the library binds at least one",
         {"remove": ["schema/02-test.toml", "schema/03-other.toml"]}),
    ]

    def test_each_malformed_order_is_refused(self):
        for what, old, new, message, *more in self.ORDER_CASES:
            with self.subTest(what):
                self.assert_refused("schema/order.toml", ORDER, old, new, message, **(more[0] if more else {}))

    # A table without a definition: only its names and whether it has a typed row; a defined
    # table still needs every value (see "missing field" above).
    UNDEFINED_CASES = [
        ("a value of a defined table", "typed_row = false", 'typed_row = false\nrevision = "1.1"',
         "table Gamma: revision: a table without a definition takes only class, sql, defined, typed_row and "
         "key_column"),
        ("a key column that is not a text", "typed_row = false", "typed_row = false\nkey_column = 1",
         "table Gamma: key_column: must be a one-line string"),
        ("an empty key column", "typed_row = false", 'typed_row = false\nkey_column = ""',
         "table Gamma: key_column: must not be empty (leave it out instead)"),
        ("a key column that is not a name", "typed_row = false", 'typed_row = false\nkey_column = "Volume Id"',
         "table Gamma: key_column: 'Volume Id' is not a column name (an identifier)"),
        ("typed_row missing", "typed_row = false\n", "", "table Gamma: typed_row: missing"),
        ("typed_row not a flag", "typed_row = false", 'typed_row = "no"', "table Gamma: typed_row: must be true or false"),
        ("defined = true", "defined = false", "defined = true",
         "table Gamma: defined: only false is allowed: a table with a definition leaves it out"),
        ("bad SQL name", 'sql = "Gamma"', 'sql = "Gam ma"', "table Gamma: sql: 'Gam ma' is not an identifier"),
        ("SQL name differing from the order", 'sql = "Gamma"', 'sql = "gamma"',
         "table Gamma: sql: 'gamma' but schema/order.toml says 'Gamma'"),
        ("a table entry that is not a table", '[[table]]\nclass = "Gamma"\nsql = "Gamma"\ndefined = false\n'
                                              'typed_row = false\n', "table = [1]\n",
         "schema/03-other.toml: table #1: table: must be a [[table]] entry"),
        ("tables that are not a list", "[[table]]", "[table]",
         "schema/03-other.toml: table: must be a list of [[table]] entries"),
    ]

    def test_each_malformed_table_without_definition_is_refused(self):
        for what, old, new, message in self.UNDEFINED_CASES:
            with self.subTest(what):
                self.assert_refused("schema/03-other.toml", UNDEFINED, old, new, message)

    def test_subsystem_must_match_the_order(self):
        cat = Catalogue()
        try:
            cat.write("schema/02-test.toml", cat.read("schema/02-test.toml").replace("subsystem = 2", "subsystem = 3"))
            code, err = cat.run()
            self.assertEqual(code, 2)
            self.assertIn("table Alpha: class: schema/order.toml puts it in subsystem 2", err)
        finally:
            cat.close()

    def test_order_listing_a_class_twice(self):
        cat = Catalogue()
        try:
            cat.write("schema/order.toml", ORDER.replace('["Gamma", 3, "Gamma"]', '["Alpha", 3, "Alpha"]'))
            code, err = cat.run()
            self.assertEqual(code, 2)
            self.assertIn("schema/order.toml: tables[3]: class Alpha is listed twice", err)
        finally:
            cat.close()


def refusal_cases():
    """Every row of the case tables above: (what, file, text, old, new, options)."""
    for table, rel, text in ((MalformedCatalogue.CASES, "schema/02-test.toml", TABLES),
                             (MalformedCatalogue.ORDER_CASES, "schema/order.toml", ORDER),
                             (MalformedCatalogue.UNDEFINED_CASES, "schema/03-other.toml", UNDEFINED)):
        for what, old, new, _, *more in table:
            options = dict(more[0]) if more else {}
            options.pop("errors", None)
            options.pop("whole", None)
            yield what, rel, text, old, new, options


def rule_sites():
    """The places where the generator reports a problem of the catalogue: each call of a
    function `bad` and of `problems.add` (but for the one inside `bad` itself), by line."""
    with open(catalogue.__file__, encoding="utf-8") as f:
        source = f.read()
    lines = source.split("\n")
    sites = {}

    def visit(node):
        for child in ast.iter_child_nodes(node):
            if isinstance(child, ast.FunctionDef) and child.name == "bad":
                continue
            if isinstance(child, ast.Call):
                f = child.func
                if ((isinstance(f, ast.Name) and f.id == "bad")
                        or (isinstance(f, ast.Attribute) and f.attr == "add"
                            and isinstance(f.value, ast.Name) and f.value.id == "problems")):
                    sites[child.lineno] = lines[child.lineno - 1].strip()
            visit(child)

    visit(ast.parse(source))
    return sites


class EveryRuleHasACaseOfItsOwn(unittest.TestCase):
    """Each rule of the generator's validation refuses some row of the case tables alone, so
    that the row fails when the rule is weakened or dropped."""

    def test_every_rule_is_the_only_one_to_refuse_some_case(self):
        sites = rule_sites()
        self.assertGreater(len(sites), 40, "the generator's rules are found")
        fired = set()

        def add(problems, text):
            frame = sys._getframe(1)
            if frame.f_code.co_name == "bad":
                frame = frame.f_back
            fired.add(frame.f_lineno)
            list.append(problems, text)

        alone = {}
        with mock.patch.object(catalogue.Problems, "add", add):
            for what, rel, text, old, new, options in refusal_cases():
                fired.clear()
                cat = edited(rel, text, old, new, **options)
                try:
                    cat.run()
                finally:
                    cat.close()
                unknown = fired - set(sites)
                self.assertEqual(unknown, set(), f"{what}: reported from lines not found as rules")
                if len(fired) == 1:
                    alone.setdefault(next(iter(fired)), what)
        missing = [f"line {n}: {sites[n]}" for n in sorted(set(sites) - set(alone))]
        self.assertEqual(missing, [], "rules that no case refuses alone:\n" + "\n".join(missing))


class Output(unittest.TestCase):
    def setUp(self):
        self.cat = Catalogue()

    def tearDown(self):
        self.cat.close()

    def test_writes_only_what_changed_and_check_reports_differences(self):
        code, _ = self.cat.run()
        self.assertEqual(code, 0)
        header = self.cat.read("source/include/Db/Tbl/betaTask")
        self.assertEqual(self.cat.run("--check"), (0, ""))
        path = os.path.join(self.cat.root, "source/include/Db/Tbl/betaTask")
        before = os.stat(path).st_mtime_ns
        self.assertEqual(self.cat.run()[0], 0)
        self.assertEqual(os.stat(path).st_mtime_ns, before, "an unchanged file is not rewritten")
        with open(path, "a") as f:
            f.write("// edited\n")
        code, err = self.cat.run("--check")
        self.assertEqual(code, 1)
        self.assertIn("out of date: source/include/Db/Tbl/betaTask", err)
        self.assertIn("python3 tools/gen_tables.py", err)
        self.cat.run()
        self.assertEqual(self.cat.read("source/include/Db/Tbl/betaTask"), header)

    def test_removes_the_files_of_a_table_that_is_gone(self):
        self.cat.run()
        text = self.cat.read("schema/02-test.toml")
        self.cat.write("schema/02-test.toml", text[:text.index('[[table]]\nclass = "BetaTask"')])
        self.cat.write("schema/order.toml", ORDER.replace('  ["BetaTask", 2, "betaTask"],\n', ""))
        code, err = self.cat.run("--check")
        self.assertEqual(code, 1)
        self.assertIn("no longer generated: source/include/Db/Tbl/betaTask", err)
        self.cat.run()
        self.assertFalse(os.path.exists(os.path.join(self.cat.root, "source/include/Db/Tbl/betaTask")))

    def test_header_holds_the_literals_of_its_table(self):
        self.cat.run()
        alpha = self.cat.read("source/include/Db/Tbl/Alpha")
        beta = self.cat.read("source/include/Db/Tbl/betaTask")
        for expected in ['"Table Alpha"', '"id, name, modified, title"', '"1.47.210.2"',
                         '"source/include/Db/Tbl/Alpha"', "    468,",
                         '"Alpha Constructor [0x%08x], caught an exception"', '{"id", " name"}',
                         "ZelDBCopyEmptyText(name);", "ZelDBClearText(title);",
                         "char m_uColumnReserve_title[256];", "long long m_indicators[4];",
                         "ZelDBBindBegin(*this, ZelDBTbl::Alpha, m_revision, &m_row.id, nullptr);",
                         "{1, \"APP_Client\", \"id\", \"id\"}", "static_assert(sizeof(Alpha_t) == 1296"]:
            self.assertIn(expected, alpha)
        for expected in ['DBtable(ZelDBTbl::BetaTask.sqlName', '"betaTask"', '"Table BetaTask"',
                         "m_revision, nullptr, &m_row.counter);", "ZelDBFreeText(note);",
                         "BetaTask_t(const BetaTask_t&) = delete;", "ratio = 0.0f;"]:
            self.assertIn(expected, beta)
        self.assertNotIn("at = ", beta, "a date-time field is cleared by its own constructor")
        order = self.cat.read("source/tbl/TableList.h")
        self.assertLess(order.index("ZELDB_TABLE(Alpha)\n"), order.index("ZELDB_TABLE(BetaTask)\n"))
        self.assertIn("int BetaTask() { return ZelDBCheckRevision<::BetaTask>(); }",
                      self.cat.read("source/tbl/Tables1.cpp"))
        self.assertIn("DBPLATFORM_TABLE(BetaTask)", self.cat.read("platform/tbl/Tables1.cpp"))

    def test_a_table_of_date_times_only_has_an_empty_row_constructor(self):
        self.cat.write("schema/03-other.toml", textwrap.dedent("""\
            subsystem = 3
            [[table]]
            class = "Gamma"
            sql = "Gamma"
            header = "source/include/Db/Tbl/Gamma"
            line = 7
            revision = "1.1"
            types = "t|"
            serial = ""
            primary_key = []
            order_by = ""
            columns = [["at", "t"]]
            foreign_keys = []
            """))
        self.assertEqual(self.cat.run()[0], 0)
        gamma = self.cat.read("source/include/Db/Tbl/Gamma")
        self.assertIn("  Gamma_t() {}\n", gamma)
        self.assertIn("static_assert(sizeof(Gamma_t) == 60", gamma)
        self.assertIn("DBPLATFORM_TABLE(Gamma)", self.cat.read("platform/tbl/Tables1.cpp"))

    def test_a_table_without_definition_is_bound_without_columns(self):
        self.cat.write("schema/03-other.toml", UNDEFINED)
        self.assertEqual(self.cat.run()[0], 0)
        gamma = self.cat.read("source/include/Db/Tbl/Gamma")
        for expected in ['"Table Gamma"', '"source/include/Db/Tbl/Gamma"', "    0,\n", "ZelDBStatics{}",
                         "ZelDBBindBegin(*this, ZelDBTbl::Gamma, m_revision, nullptr, nullptr);",
                         "ZelDBBindFinish(*this, ZelDBTbl::Gamma, nullptr, nullptr);"]:
            self.assertIn(expected, gamma)
        for absent in ["Gamma_t ", "Gamma_t2", "m_row", "m_indicators"]:
            self.assertNotIn(absent, gamma)
        self.assertEqual(gamma.count('    "",\n'), 5, "select list, revision, key column, sort order, type string")

        # Its key column, where it is known, is the one value beside its names.
        self.cat.write("schema/03-other.toml", UNDEFINED + 'key_column = "VolumeId"\n')
        self.assertEqual(self.cat.run()[0], 0)
        keyed = self.cat.read("source/include/Db/Tbl/Gamma")
        self.assertEqual(keyed, gamma.replace("every value but its names is", "every value but its names and its "
                                              "key column is").replace(
            '    "",\n    "",\n    "",\n', '    "",\n    "",\n    "VolumeId",\n', 1))
        self.assertIn("DBPLATFORM_BINDING(Gamma)", self.cat.read("platform/tbl/Tables1.cpp"))
        self.assertIn("ZELDB_PROBE_BINDING(Gamma, 2)", self.cat.read("tests/generated/TableProbes1.cpp"))

        self.cat.write("schema/03-other.toml", UNDEFINED.replace("typed_row = false", "typed_row = true"))
        self.assertEqual(self.cat.run()[0], 0)
        gamma = self.cat.read("source/include/Db/Tbl/Gamma")
        for expected in ["class Gamma_t2 : public ZelDBRowBase", "ZELDB_STATICS(Gamma_t2)",
                         "ZelDBBuildTypedRow(*this, ZelDBTbl::Gamma);",
                         "ZelDBBindFinish(*this, ZelDBTbl::Gamma, nullptr, &ZelDBNewTypedRow<Gamma_t2>);"]:
            self.assertIn(expected, gamma)
        self.assertIn("DBPLATFORM_TABLE(Gamma)", self.cat.read("platform/tbl/Tables1.cpp"))

    def test_a_rewritten_file_keeps_its_mode_and_a_new_one_gets_the_umasks(self):
        def run_under(umask):
            old = os.umask(umask)
            try:
                return self.cat.run()
            finally:
                os.umask(old)

        def mode(rel):
            return stat.S_IMODE(os.stat(os.path.join(self.cat.root, rel)).st_mode)

        self.assertEqual(run_under(0o027)[0], 0)
        self.assertEqual(mode("source/include/Db/Tbl/Alpha"), 0o640)
        os.chmod(os.path.join(self.cat.root, "source/include/Db/Tbl/Alpha"), 0o600)
        os.chmod(os.path.join(self.cat.root, "platform/tbl/Tables1.cpp"), 0o755)
        # Alpha revised, and a table added: a header of its own, and a unit that lists it.
        self.cat.write("schema/02-test.toml", TABLES.replace('revision = "1.47.210.2"', 'revision = "1.48"'))
        self.cat.write("schema/03-other.toml", UNDEFINED.replace("Gamma", "Delta") + UNDEFINED.split("\n", 1)[1])
        self.cat.write("schema/order.toml", ORDER.replace('  ["Gamma", 3, "Gamma"],\n',
                                                          '  ["Gamma", 3, "Gamma"],\n  ["Delta", 3, "Delta"],\n'))
        code, err = run_under(0o002)
        self.assertEqual(code, 0, err)
        self.assertIn('"1.48"', self.cat.read("source/include/Db/Tbl/Alpha"))
        self.assertIn("Delta", self.cat.read("platform/tbl/Tables1.cpp"))
        self.assertEqual({rel: oct(mode(rel)) for rel in ("source/include/Db/Tbl/Alpha", "platform/tbl/Tables1.cpp",
                                                          "source/include/Db/Tbl/Delta")},
                         {"source/include/Db/Tbl/Alpha": "0o600", "platform/tbl/Tables1.cpp": "0o755",
                          "source/include/Db/Tbl/Delta": "0o664"})

    def test_columns_may_be_named_after_function_like_macros(self):
        text = self.cat.read("schema/02-test.toml").replace('["modified", "x"]', '["major", "x"]')
        self.cat.write("schema/02-test.toml", text.replace('["id", "i"]', '["minor", "i"]').replace(
            'serial = "id"', 'serial = "minor"').replace('["id", " name"]', '["minor"]').replace(
            'order_by = "id"', 'order_by = "minor"').replace('pairs = [["id", "id"]]', 'pairs = [["minor", "id"]]'))
        self.assertEqual(self.cat.run()[0], 0, self.cat.run()[1])
        alpha = self.cat.read("source/include/Db/Tbl/Alpha")
        self.assertIn("long long major;", alpha)
        self.assertIn("int minor;", alpha)

    def test_files_of_editors_beside_the_catalogue_are_no_catalogue_files(self):
        # Emacs's lock file (a symbolic link leading nowhere), vim's swap file, a hidden copy.
        os.symlink("someone@host.4242:1700000000", os.path.join(self.cat.root, "schema/.#02-test.toml"))
        self.cat.write("schema/.02-test.toml.swp", "\0binary")
        self.cat.write("schema/.03-other.toml", "not = [TOML")
        self.assertEqual(self.cat.run(), (0, ""))
        self.assertEqual(sorted(os.listdir(os.path.join(self.cat.root, "source/include/Db/Tbl"))),
                         ["Alpha", "Gamma", "betaTask"])

    def test_a_text_never_forms_a_trigraph(self):
        # ("??!" is "|" where trigraphs are replaced, and a warning, an error with -Werror, where not.)
        text = self.cat.read("schema/02-test.toml").replace('pairs = [["id", "id"]]',
                                                              'pairs = [["id", "id??!"], ["name", "a???=b"]]')
        self.cat.write("schema/02-test.toml", text.replace('references = "APP_Client"', 'references = "T??/"'))
        self.assertEqual(self.cat.run(), (0, ""))
        alpha = self.cat.read("source/include/Db/Tbl/Alpha")
        self.assertIn('{1, "T?\\?/", "id", "id?\\?!"},', alpha)
        self.assertIn('{1, "T?\\?/", "name", "a?\\?\\?=b"},', alpha)
        self.assertNotIn("??", alpha)

    def test_a_local_column_written_twice_in_two_ways_keeps_both_pairs(self):
        # The library's map is keyed by the local column as written: " id" and "id" are two pairs.
        text = self.cat.read("schema/02-test.toml").replace('pairs = [["id", "id"]]',
                                                              'pairs = [["id", "id"], [" id", "groupId"]]')
        self.cat.write("schema/02-test.toml", text)
        self.assertEqual(self.cat.run(), (0, ""))
        alpha = self.cat.read("source/include/Db/Tbl/Alpha")
        self.assertIn('{1, "APP_Client", "id", "id"},\n    {1, "APP_Client", " id", "groupId"},', alpha)

    def test_key_items_keep_their_blanks_and_tabs(self):
        text = self.cat.read("schema/02-test.toml").replace('primary_key = ["id", " name"]',
                                                              'primary_key = ["id", "\\tName "]')
        self.cat.write("schema/02-test.toml", text)
        self.assertEqual(self.cat.run()[0], 0)
        self.assertIn('{"id", "\\tName "}', self.cat.read("source/include/Db/Tbl/Alpha"))

    def test_names_match_a_column_in_either_case_of_every_letter(self):
        # Every letter from A to Z in the column's name, the other case in the key item, the sort
        # order and a foreign key's local column.
        lower, upper = "abcdefghijklmnopqrstuvwxyz", "ABCDEFGHIJKLMNOPQRSTUVWXYZ"
        text = TABLES.replace('["modified", "x"]', f'["{lower}_{upper}", "x"]')
        text = text.replace('primary_key = ["id", " name"]', f'primary_key = ["id", "{upper}_{lower}"]')
        text = text.replace('order_by = "id"', f'order_by = "id, {upper}_{lower}"')
        self.cat.write("schema/02-test.toml", text.replace('pairs = [["id", "id"]]', f'pairs = [["{upper}_{lower}", "id"]]'))
        code, err = self.cat.run()
        self.assertEqual(code, 0, err)
        self.assertIn(f'{{"id", "{upper}_{lower}"}}', self.cat.read("source/include/Db/Tbl/Alpha"))

    def test_output_is_deterministic(self):
        self.cat.run()
        first = {rel: self.cat.read(rel) for rel in write.generated_paths(self.cat.root)}
        other = Catalogue()
        try:
            other.run()
            second = {rel: other.read(rel) for rel in write.generated_paths(other.root)}
        finally:
            other.close()
        self.assertEqual(first, second)
        self.assertNotIn(self.cat.root, "".join(first.values()), "no machine paths")

    def test_the_largest_values_each_limit_takes_are_accepted(self):
        text = TABLES.replace("line = 468", "line = 2147483647")
        # Alpha's fields with a name of ALPHA_NAME bytes: id, name and their padding (1047256),
        # modified (8) and title (1021), padded to 8 (1048288), title's reserved area (256) and
        # 4 indicators (32): 1 MiB exactly.
        text = text.replace('["name", "s256", "strncpy_s"]', f'["name", "s{ALPHA_NAME}", "strncpy_s"]')
        text = text.replace('types = "i|s256|x|u1021|"', f'types = "i|s{ALPHA_NAME}|x|u1021|"')
        text = text.replace('  ["ratio", "f"],\n', f'  ["ratio", "f"],\n  ["pad", "s{PAD}", "zero"],\n')
        text = text.replace('types = "b|s|t|f|"', f'types = "b|s|t|f|s{PAD}|"')
        self.cat.write("schema/02-test.toml", text)
        long_name = "G" * 255
        self.cat.write("schema/03-other.toml", UNDEFINED.replace('"Gamma"', f'"{long_name}"'))
        self.cat.write("schema/order.toml", ORDER.replace('"Gamma"', f'"{long_name}"'))
        code, err = self.cat.run()
        self.assertEqual(code, 0, err)
        self.assertIn("    2147483647,\n", self.cat.read("source/include/Db/Tbl/Alpha"))
        self.assertIn(f"char pad[{PAD}];", self.cat.read("source/include/Db/Tbl/betaTask"))
        self.assertIn(f"char name[{ALPHA_NAME}];", self.cat.read("source/include/Db/Tbl/Alpha"))
        self.assertIn(f"class {long_name} : public DBtable", self.cat.read(f"source/include/Db/Tbl/{long_name}"))

    def test_the_longest_text_a_catalogue_can_use(self):
        # A table of one text column: the binding's 1 MiB less the column's 8-byte indicator.
        for length, accepted in ((MAX_FIELDS - 8, True), (MAX_FIELDS - 7, False)):
            with self.subTest(length=length):
                self.tearDown()
                self.setUp()
                self.cat.write("schema/03-other.toml", UNDEFINED.replace("defined = false\ntyped_row = false\n", (
                    'header = "source/include/Db/Tbl/Gamma"\nline = 1\nrevision = "1.1"\n'
                    f'types = "s{length}|"\nserial = ""\nprimary_key = []\norder_by = ""\n'
                    f'columns = [["text", "s{length}", "zero"]]\nforeign_keys = []\n')))
                code, err = self.cat.run()
                if accepted:
                    self.assertEqual(code, 0, err)
                    self.assertIn(f"char text[{length}];", self.cat.read("source/include/Db/Tbl/Gamma"))
                else:
                    self.assertEqual(code, 2, err)
                    self.assertIn(f"the row record, reserved areas and indicators take {MAX_FIELDS + 1} bytes", err)

    def test_a_table_may_have_as_many_columns_as_an_unsigned_short_counts(self):
        columns = "".join(f'  ["c{i}", "i"],\n' for i in range(65531))
        text = TABLES.replace('  ["ratio", "f"],\n', '  ["ratio", "f"],\n' + columns)
        self.cat.write("schema/02-test.toml", text.replace('types = "b|s|t|f|"',
                                                           'types = "b|s|t|f|' + "i|" * 65531 + '"'))
        code, err = self.cat.run()
        self.assertEqual(code, 0, err)
        self.assertIn("long long m_indicators[65535];", self.cat.read("source/include/Db/Tbl/betaTask"))


def snapshot(root):
    """Every file (with its bytes; a symbolic link with where it leads, a named pipe as one) and
    folder below a root."""
    files, folders = {}, set()
    for base, dirs, names in os.walk(root):
        folders |= {os.path.relpath(os.path.join(base, d), root) for d in dirs}
        for n in names + [d for d in dirs if os.path.islink(os.path.join(base, d))]:
            path = os.path.join(base, n)
            if os.path.islink(path):
                files[os.path.relpath(path, root)] = ("link", os.readlink(path))
            elif stat.S_ISFIFO(os.lstat(path).st_mode):
                files[os.path.relpath(path, root)] = ("pipe",)
            else:
                with open(path, "rb") as f:
                    files[os.path.relpath(path, root)] = f.read()
    return files, folders


class GeneratedFolders(unittest.TestCase):
    """The generator removes only what it wrote: what somebody else put in its folders stays."""

    def setUp(self):
        self.cat = Catalogue()
        self.assertEqual(self.cat.run()[0], 0)

    def tearDown(self):
        self.cat.close()

    def put(self, rel, text):
        os.makedirs(os.path.dirname(os.path.join(self.cat.root, rel)), exist_ok=True)
        self.cat.write(rel, text)

    def test_files_and_folders_of_others_are_left_in_place_and_named(self):
        self.put("source/include/Db/Tbl/NOTES.md", "notes\n")
        self.put("source/include/Db/Tbl/backup/Alpha", self.cat.read("source/include/Db/Tbl/Alpha"))
        # Named as the generator names its files, without its mark: somebody's own.
        self.put("platform/tbl/Tables7.cpp", "// mine\n")
        self.put("tests/generated/TableProbes.cpp", "// mine\n")
        # A header of a table that is gone, or a copy of one made by hand as a start for a new
        # table: with the mark, it is the generator's, and removed (and named).
        self.put("source/include/Db/Tbl/Gone", self.cat.read("source/include/Db/Tbl/Alpha"))
        # What a run that was killed left beside a file it replaced.
        self.put("source/tbl/.gen_tables-99-3-old", self.cat.read("source/tbl/Tables1.cpp"))
        before = snapshot(self.cat.root)
        foreign = ["platform/tbl/Tables7.cpp", "source/include/Db/Tbl/NOTES.md",
                   "source/include/Db/Tbl/backup", "tests/generated/TableProbes.cpp"]
        for args, code in ((["--check"], 1), ([], 0)):
            with self.subTest(args=args):
                got, out, err = self.cat.run_all(*args)
                self.assertEqual(got, code, err)
                self.assertNotIn("Traceback", err)
                notes = [line for line in err.split("\n") if line.startswith("note: ")]
                self.assertEqual(notes, [f"note: {rel}: left in place: the generator did not write it"
                                         for rel in foreign])
        files, folders = snapshot(self.cat.root)
        self.assertEqual(set(before[0]) - set(files),
                         {"source/include/Db/Tbl/Gone", "source/tbl/.gen_tables-99-3-old"})
        self.assertEqual(out.split("\n"), ["removed: source/include/Db/Tbl/Gone",
                                           "removed: source/tbl/.gen_tables-99-3-old",
                                           "3 tables; 0 file(s) written, 2 removed", ""], "each file removed is named")
        for rel in foreign[:2] + foreign[3:] + ["source/include/Db/Tbl/backup/Alpha"]:
            self.assertEqual(files[rel], before[0][rel], rel)
        self.assertEqual(folders, before[1])

    def test_a_folder_or_file_standing_where_a_file_is_written(self):
        alpha = os.path.join(self.cat.root, "source/include/Db/Tbl/Alpha")
        os.remove(alpha)
        os.mkdir(alpha)
        with open(os.path.join(self.cat.root, "platform/tbl/Tables1.cpp"), "a") as f:
            f.write("// edited\n")  # would be written, if anything were
        shutil.rmtree(os.path.join(self.cat.root, "tests/generated"))
        self.cat.write("tests/generated", "a file where a folder belongs\n")
        before = snapshot(self.cat.root)
        code, err = self.cat.run()
        self.assertEqual(code, 3, err)
        self.assertEqual(err.strip().split("\n"), [
            "error: cannot write source/include/Db/Tbl/Alpha: a folder stands in its place",
            "error: cannot write tests/generated/TableProbes1.cpp: tests/generated is not a folder",
            "nothing was written"])
        self.assertEqual(snapshot(self.cat.root), before)
        code, err = self.cat.run("--check")
        self.assertEqual(code, 1, err)
        self.assertIn("out of date: source/include/Db/Tbl/Alpha (a folder stands in its place)", err)

    def test_a_file_of_the_generator_with_other_line_ends_is_out_of_date(self):
        # As a checkout with core.autocrlf makes them: the generator's still, but not its text.
        crlf = ["platform/tbl/Tables1.cpp", "source/include/Db/Tbl/Alpha"]
        before = snapshot(self.cat.root)
        for rel in crlf:
            self.cat.write(rel, self.cat.read(rel).replace("\n", "\r\n"))
        self.put("source/include/Db/Tbl/Gone", self.cat.read("source/include/Db/Tbl/Alpha"))
        code, err = self.cat.run("--check")
        self.assertEqual(code, 1, err)
        self.assertEqual(err.split("\n"), [f"out of date: {rel}" for rel in crlf] + [
            "no longer generated: source/include/Db/Tbl/Gone",
            "generated files differ from the catalogue; run: python3 tools/gen_tables.py", ""])
        self.assertEqual(self.cat.run_all(), (0, "removed: source/include/Db/Tbl/Gone\n"
                                                 "3 tables; 2 file(s) written, 1 removed\n", ""))
        self.assertEqual(snapshot(self.cat.root), before)

    # A generated file as a merge leaves it, with git's conflict markers: (what, its text, made of
    # the header's first line OURS, its first line THEIRS on another branch and the rest REST,
    # whether it is the generator's still). It is when every side of a conflict that begins the
    # file begins with the generator's mark (the merge base's text too, where git shows one).
    CONFLICTED = [
        ("both sides begin with the mark", "<<<<<<< HEAD\n{OURS}\n=======\n{THEIRS}\n>>>>>>> other\n{REST}",
         True),
        ("both sides and the base begin with the mark (diff3)",
         "<<<<<<< HEAD\n{OURS}\n||||||| merged common ancestors\n{OURS}\n=======\n{THEIRS}\n>>>>>>> other\n{REST}",
         True),
        ("both sides added the file (diff3: no base text)",
         "<<<<<<< HEAD\n{OURS}\n{REST}||||||| empty tree\n=======\n{THEIRS}\n{REST}>>>>>>> other\n", True),
        ("the mark first, a conflict further on",
         "{OURS}\n<<<<<<< HEAD\n// one\n=======\n// other\n>>>>>>> other\n{REST}", True),
        ("both sides begin with the mark, CRLF line ends",
         "<<<<<<< HEAD\r\n{OURS}\r\n=======\r\n{THEIRS}\r\n>>>>>>> other\r\n{REST}", True),
        ("a side that is somebody's", "<<<<<<< HEAD\n// my notes\n=======\n{THEIRS}\n>>>>>>> other\n{REST}",
         False),
        ("a base text that is somebody's",
         "<<<<<<< HEAD\n{OURS}\n||||||| base\n// my notes\n=======\n{THEIRS}\n>>>>>>> other\n{REST}", False),
        ("a side that is empty", "<<<<<<< HEAD\n=======\n{THEIRS}\n>>>>>>> other\n{REST}", False),
        ("markers that end no conflict", "<<<<<<< HEAD\n{OURS}\n=======\n{THEIRS}\n{REST}", False),
    ]

    def test_a_file_of_the_generator_that_holds_conflict_markers_is_written_anew(self):
        rel = "source/include/Db/Tbl/Alpha"
        ours, rest = self.cat.read(rel).split("\n", 1)
        theirs = ours.replace("schema/02-test.toml", "schema/04-new.toml")
        before = snapshot(self.cat.root)
        for what, text, generators in self.CONFLICTED:
            with self.subTest(what):
                self.cat.write(rel, text.format(OURS=ours, THEIRS=theirs, REST=rest))
                reason = ("it holds git's conflict markers" if generators
                          else "a file that the generator did not write stands in its place")
                code, err = self.cat.run("--check")
                self.assertEqual(code, 1, err)
                self.assertIn(f"out of date: {rel} ({reason})\n", err)
                code, err = self.cat.run()
                if generators:
                    self.assertEqual((code, err), (0, f"note: {rel}: held git's conflict markers; written anew "
                                                      f"from the catalogue\n"))
                    self.assertEqual(snapshot(self.cat.root), before)
                else:
                    self.assertEqual((code, err), (3, f"error: cannot write {rel}: {reason}\nnothing was written\n"))
                    self.assertEqual(self.cat.read(rel), text.format(OURS=ours, THEIRS=theirs, REST=rest))

    # What stands at a path that a run must write: (what, what is put there, the edit of the
    # catalogue that makes the run write the path or None, the path, what the refusal says).
    # Where an edit is given, a run before it leaves the thing alone.
    NOT_REPLACED = [
        ("somebody's file where a new table's header goes", "file", "add", "source/include/Db/Tbl/MyNotes",
         "a file that the generator did not write stands in its place"),
        ("somebody's file in place of a unit", "file", None, "platform/tbl/Tables1.cpp",
         "a file that the generator did not write stands in its place"),
        ("an empty file in place of a header", "empty file", None, "source/include/Db/Tbl/Alpha",
         "a file that the generator did not write stands in its place"),
        ("a symbolic link leading nowhere where a new table's header goes", "dangling link", "add",
         "source/include/Db/Tbl/MyNotes", "a symbolic link stands in its place"),
        ("a symbolic link leading to a header's text, which then changes", "link", "revise",
         "source/include/Db/Tbl/Alpha", "a symbolic link stands in its place"),
        ("a named pipe where a new table's header goes", "pipe", "add", "source/include/Db/Tbl/MyNotes",
         "a special file stands in its place"),
        ("a folder where a new table's header goes", "folder", "add", "source/include/Db/Tbl/MyNotes",
         "a folder stands in its place"),
    ]

    def put_in_place(self, kind, rel):
        path = os.path.join(self.cat.root, rel)
        if kind == "link":  # to a copy of the file elsewhere
            self.put("notes/" + os.path.basename(rel), self.cat.read(rel))
        if os.path.lexists(path):
            os.remove(path)
        if kind in ("file", "empty file"):
            self.cat.write(rel, "// my notes\n" if kind == "file" else "")
        elif kind in ("link", "dangling link"):
            os.symlink(os.path.relpath(os.path.join(self.cat.root, "notes", os.path.basename(rel)),
                                       os.path.dirname(path)), path)
        elif kind == "pipe":
            os.mkfifo(path)
        else:
            os.mkdir(path)

    def edit(self, how):
        if how == "add":  # a table MyNotes, without a definition
            self.cat.write("schema/03-other.toml", UNDEFINED + '[[table]]\nclass = "MyNotes"\nsql = "MyNotes"\n'
                                                              'defined = false\ntyped_row = false\n')
            self.cat.write("schema/order.toml", ORDER.replace(
                '  ["Gamma", 3, "Gamma"],\n', '  ["Gamma", 3, "Gamma"],\n  ["MyNotes", 3, "MyNotes"],\n'))
        else:  # Alpha's revision stamp
            self.cat.write("schema/02-test.toml", TABLES.replace('revision = "1.47.210.2"', 'revision = "1.48"'))

    def test_what_the_generator_did_not_write_is_never_replaced(self):
        for what, kind, how, rel, reason in self.NOT_REPLACED:
            with self.subTest(what):
                self.tearDown()
                self.setUp()
                self.put_in_place(kind, rel)
                if how is not None:
                    code, err = self.cat.run()
                    self.assertEqual(code, 0, err)
                    if how == "add":
                        self.assertIn(f"note: {rel}: left in place: the generator did not write it", err)
                    self.edit(how)
                before = snapshot(self.cat.root)
                code, err = self.cat.run()
                self.assertEqual(code, 3, err)
                self.assertEqual(err.strip().split("\n"), [f"error: cannot write {rel}: {reason}",
                                                           "nothing was written"])
                self.assertEqual(snapshot(self.cat.root), before, "every file as it was")
                code, err = self.cat.run("--check")
                self.assertEqual(code, 1, err)
                self.assertIn(f"out of date: {rel} ({reason})", err)

    def test_a_run_never_meets_the_scratch_files_of_a_killed_run(self):
        # A run that was killed left its files beside the header that the next run replaces,
        # under the number the next run's process has (process numbers come again).
        leftover = f"source/include/Db/Tbl/.gen_tables-{os.getpid()}-0-new"
        self.cat.write(leftover, self.cat.read("source/include/Db/Tbl/Alpha"))
        self.cat.write("schema/02-test.toml", TABLES.replace('revision = "1.47.210.2"', 'revision = "1.48"'))
        code, err = self.cat.run()
        self.assertEqual(code, 0, err)
        self.assertIn('"1.48"', self.cat.read("source/include/Db/Tbl/Alpha"))
        self.assertFalse(os.path.lexists(os.path.join(self.cat.root, leftover)), "removed as stale")
        self.assertEqual([n for n in os.listdir(os.path.join(self.cat.root, "source/include/Db/Tbl"))
                          if n.startswith(".")], [])


class FailingFileSystem(write.FileSystem):
    """Counts the generator's file operations, in all and of each kind (`kinds`); the one
    numbered `fail` raises `error`."""

    def __init__(self, fail=None, error=None):
        self.count, self.fail, self.error, self.failed = 0, fail, error, None
        self.kinds = {}
        for name in ("write", "replace", "unlink", "mkdir", "rmdir"):
            setattr(self, name, self.counted(name, getattr(write.FileSystem, name)))

    def counted(self, name, operation):
        def run(*args):
            self.count += 1
            self.kinds[name] = self.kinds.get(name, 0) + 1
            if self.count == self.fail:
                self.failed = name
                raise self.error(args[0])
            return operation(*args)
        return run


def disk_full(path):
    return OSError(errno.ENOSPC, os.strerror(errno.ENOSPC), path)


def interrupted(_):
    return KeyboardInterrupt()


def is_scratch(rel):
    """Whether a path is a scratch file of a run (written beside a file it replaces)."""
    return write.SCRATCH.match(os.path.basename(rel)) is not None


def every_step(cat):
    """Generates `cat`, then changes its catalogue so that the next run takes every kind of step:
    Alpha changed, BetaTask gone, a table in a subsystem of its own; the probes' folder must be
    made again."""
    assert cat.run()[0] == 0
    cat.write("schema/02-test.toml", TABLES[:TABLES.index('[[table]]\nclass = "BetaTask"')]
              .replace('revision = "1.47.210.2"', 'revision = "1.48"'))
    cat.write("schema/04-new.toml", UNDEFINED.replace("subsystem = 3", "subsystem = 4").replace("Gamma", "Delta"))
    cat.write("schema/order.toml", ORDER.replace('  ["BetaTask", 2, "betaTask"],\n', '  ["Delta", 4, "Delta"],\n'))
    shutil.rmtree(os.path.join(cat.root, "tests/generated"))


class AllOrNothing(unittest.TestCase):
    """A run that fails while it writes leaves every file as it was before the run."""

    def setUp(self):
        self.cat = Catalogue()
        every_step(self.cat)
        self.before = snapshot(self.cat.root)
        # What the new catalogue gives, written by a run that does not fail.
        self.after = self.run_copy(FailingFileSystem())[2]
        self.assertNotEqual(self.after[0], self.before[0])

    def tearDown(self):
        self.cat.close()

    def run_copy(self, fs):
        """Runs the generator with `fs` on a copy of the state before; (exit, stderr, state)."""
        root = tempfile.mkdtemp(prefix="gen_tables_copy_")
        try:
            shutil.copytree(self.cat.root, root, dirs_exist_ok=True)
            err = io.StringIO()
            with mock.patch.object(write, "FS", fs), contextlib.redirect_stderr(err), \
                    contextlib.redirect_stdout(io.StringIO()):
                code = gen_tables.main(["--root", root])
            return code, err.getvalue(), snapshot(root)
        finally:
            shutil.rmtree(root)

    def test_a_failure_at_any_step_leaves_every_file_as_it_was(self):
        operations = FailingFileSystem()
        self.run_copy(operations)
        self.assertGreater(operations.count, 15, "the run writes, replaces, removes and makes folders")
        failed = set()
        for error in (disk_full, interrupted):
            for k in range(1, operations.count + 1):
                with self.subTest(fail=k, error=error.__name__):
                    fs = FailingFileSystem(k, error)
                    code, err, state = self.run_copy(fs)
                    self.assertNotIn("Traceback", err)
                    if code == 0:
                        # Only the removal of what was set aside failed: the new files are all in
                        # place, and the one left over is the next run's to remove.
                        self.assertEqual(fs.failed, "unlink")
                        extra = set(state[0]) - set(self.after[0])
                        self.assertEqual(len(extra), 1, err)
                        left = extra.pop()
                        self.assertTrue(is_scratch(left) and left.endswith("-old"), left)
                        self.assertIn(": could not be removed; the next run removes it", err)
                        continue
                    failed.add(fs.failed)
                    self.assertEqual(code, 3, err)
                    lines = err.strip().split("\n")
                    self.assertEqual(len(lines), 1, err)
                    self.assertRegex(lines[0], r"^error: cannot write (source|platform|tests)/\S+: ")
                    self.assertTrue(lines[0].endswith("; every generated file is as it was"), err)
                    self.assertEqual(state, self.before, "every file and folder as it was")
        self.assertEqual(failed, {"write", "replace", "mkdir"}, "each kind of step failed once")

    def test_a_fault_of_the_generator_at_any_step_is_told_as_one(self):
        operations = FailingFileSystem()
        self.run_copy(operations)
        outcomes = set()
        for k in range(1, operations.count + 1):
            with self.subTest(fail=k):
                fs = FailingFileSystem(k, lambda _: ValueError("a slip of the generator's"))
                code, err, state = self.run_copy(fs)
                self.assertEqual(code, 4, err)
                lines = err.splitlines()
                outcome = "every file is written" if fs.failed == "unlink" else "every generated file is as it was"
                self.assertEqual(lines[:2], [
                    f"error: the generator itself failed (ValueError: a slip of the generator's); {outcome}. This is "
                    f"a fault of the generator, not of the catalogue; the traceback follows",
                    "Traceback (most recent call last):"])
                self.assertEqual(lines[-1], "ValueError: a slip of the generator's")
                if fs.failed == "unlink":
                    # What was set aside and is not yet removed is the next run's to remove.
                    state = ({rel: data for rel, data in state[0].items() if not is_scratch(rel)}, state[1])
                self.assertEqual(state, self.after if fs.failed == "unlink" else self.before, outcome)
                outcomes.add(outcome)
        self.assertEqual(len(outcomes), 2)



GENERATOR = os.path.join(ROOT, "tools", "gen_tables.py")
WAITING = "note: another run of the generator is at work on this repository; waiting for it to finish"


class HeldFileSystem(write.FileSystem):
    """Holds a run at its first replacement of a file, when every new text stands beside its
    target, until released."""

    def __init__(self):
        self.held, self.released = threading.Event(), threading.Event()

    def replace(self, *args):
        if not self.held.is_set():
            self.held.set()
            self.released.wait(120)
        return os.replace(*args)


class OneRunAtATime(unittest.TestCase):
    """Runs on one repository take turns: a run that finds another writing waits for it, and
    touches none of its files meanwhile."""

    def setUp(self):
        self.cat = Catalogue()
        self.assertEqual(self.cat.run()[0], 0)
        # A new catalogue: Alpha changed, BetaTask gone.
        self.cat.write("schema/02-test.toml", TABLES[:TABLES.index('[[table]]\nclass = "BetaTask"')]
                       .replace('revision = "1.47.210.2"', 'revision = "1.48"'))
        self.cat.write("schema/order.toml", ORDER.replace('  ["BetaTask", 2, "betaTask"],\n', ""))
        self.fs, self.result, self.others = HeldFileSystem(), {}, []
        self.held = threading.Thread(target=self.run_held)

    def tearDown(self):
        self.fs.released.set()
        if self.held.ident is not None:
            self.held.join(60)
        for proc in self.others:
            if proc.poll() is None:
                proc.kill()
            proc.communicate()
        self.cat.close()

    def run_held(self):
        out, err = io.StringIO(), io.StringIO()
        with mock.patch.object(write, "FS", self.fs), contextlib.redirect_stderr(err), \
                contextlib.redirect_stdout(out):
            self.result["code"] = gen_tables.main(["--root", self.cat.root])
        self.result["err"] = err.getvalue()

    def hold_a_run(self):
        """Starts a run and holds it in the middle of its writing; returns its scratch files."""
        self.held.start()
        self.assertTrue(self.fs.held.wait(60), "the run reaches its writing")
        scratch = [rel for rel in snapshot(self.cat.root)[0] if "/.gen_tables-" in rel]
        self.assertTrue(scratch, "the held run's new texts stand beside their targets")
        return scratch

    def start_another(self, *args):
        proc = subprocess.Popen([sys.executable, GENERATOR, "--root", self.cat.root, *args],
                                stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True)
        self.others.append(proc)
        ready, _, _ = select.select([proc.stderr], [], [], 60)
        self.assertTrue(ready, "the other run says something within a minute")
        return proc, proc.stderr.readline()

    def release(self):
        self.fs.released.set()
        self.held.join(60)
        self.assertEqual(self.result.get("code"), 0, self.result.get("err"))

    def test_a_run_that_finds_another_writing_waits_for_it(self):
        initial = tempfile.mkdtemp(prefix="gen_tables_initial_")
        self.addCleanup(shutil.rmtree, initial)
        shutil.copytree(self.cat.root, initial, dirs_exist_ok=True)
        scratch = self.hold_a_run()
        # Meanwhile the catalogue changes again, and another run starts.
        latest = self.cat.read("schema/02-test.toml").replace('revision = "1.48"', 'revision = "1.49"')
        self.cat.write("schema/02-test.toml", latest)
        other, line = self.start_another()
        self.assertEqual(line.rstrip("\n"), WAITING)
        self.assertIsNone(other.poll(), "it waits")
        self.assertEqual([rel for rel in snapshot(self.cat.root)[0] if "/.gen_tables-" in rel], scratch,
                         "the held run's files are untouched")
        self.release()
        out, err = other.communicate(timeout=120)
        self.assertEqual((other.returncode, err), (0, ""), err)
        self.assertEqual(out, "2 tables; 1 file(s) written, 0 removed\n", "it read the catalogue after the first run")
        # The tree is the latest catalogue's, as one run from the start makes it.
        for rel in ("schema/02-test.toml", "schema/order.toml"):
            shutil.copy(os.path.join(self.cat.root, rel), os.path.join(initial, rel))
        with contextlib.redirect_stdout(io.StringIO()), contextlib.redirect_stderr(io.StringIO()):
            self.assertEqual(gen_tables.main(["--root", initial]), 0)
        self.assertEqual(snapshot(self.cat.root), snapshot(initial))

    def test_a_check_waits_for_a_run_that_is_writing(self):
        self.hold_a_run()
        check, line = self.start_another("--check")
        self.assertEqual(line.rstrip("\n"), WAITING)
        self.assertIsNone(check.poll(), "it waits")
        self.release()
        out, err = check.communicate(timeout=120)
        self.assertEqual((check.returncode, out, err), (0, "", ""), "the tree it reads is the catalogue's")


class ClosedPipes(unittest.TestCase):
    """A reader that goes away early (gen_tables.py | head -0), or output to a full disk
    (gen_tables.py > /dev/full), changes nothing of what a run does: no traceback, and the exit
    status is the run's."""

    # (what, the change made before the run, its arguments, whether stderr goes to the closed pipe
    # too, its exit status)
    CASES = [
        ("a run that writes, its output closed", "revise", [], False, 0),
        ("a run that writes, after a note, both outputs closed", "revise", [], True, 0),
        ("a check that finds files out of date", "revise", ["--check"], True, 1),
        ("a catalogue refused", "refuse", [], True, 2),
        ("a run refused a path", "block", [], True, 3),
    ]

    def test_a_pipe_closed_early_leaves_the_run_its_work_and_status(self):
        for (what, change, args, both, status), sink in itertools.product(self.CASES, ("a closed pipe", "/dev/full")):
            with self.subTest(what, sink=sink):
                cat = Catalogue()
                self.addCleanup(cat.close)
                self.assertEqual(cat.run()[0], 0)
                # A note comes before any writing.
                cat.write("source/include/Db/Tbl/NOTES.md", "notes\n")
                if change == "revise":
                    cat.write("schema/02-test.toml", TABLES.replace('revision = "1.47.210.2"', 'revision = "1.48"'))
                elif change == "refuse":
                    cat.write("schema/02-test.toml", TABLES.replace('["modified", "x"]', '["modified", "q"]'))
                elif change == "block":
                    cat.write("platform/tbl/Tables1.cpp", "// mine\n")
                before = snapshot(cat.root)
                if sink == "/dev/full":
                    write_end = os.open(sink, os.O_WRONLY)
                else:
                    read, write_end = os.pipe()
                    os.close(read)  # the reader is gone before the run says anything
                try:
                    proc = subprocess.Popen([sys.executable, GENERATOR, "--root", cat.root, *args],
                                            stdout=write_end, stderr=write_end if both else subprocess.PIPE)
                finally:
                    os.close(write_end)
                _, err = proc.communicate(timeout=120)
                self.assertEqual(proc.returncode, status, err)
                if not both:
                    self.assertEqual([line for line in err.decode().splitlines() if not line.startswith("note: ")],
                                     [], "no traceback")
                if change == "revise" and not args:
                    self.assertIn('"1.48"', cat.read("source/include/Db/Tbl/Alpha"), "the run wrote its files")
                else:
                    self.assertEqual(snapshot(cat.root), before)


class TheCommand(unittest.TestCase):
    """The generator run as a command from somewhere else than a repository's tools/."""

    def run_copy(self, *names):
        where = tempfile.mkdtemp(prefix="gen_tables_command_")
        self.addCleanup(shutil.rmtree, where)
        os.mkdir(os.path.join(where, "tools"))
        for name in names:
            copy = shutil.copytree if os.path.isdir(os.path.join(ROOT, "tools", name)) else shutil.copy
            copy(os.path.join(ROOT, "tools", name), os.path.join(where, "tools", name))
        result = subprocess.run([sys.executable, os.path.join(where, "tools", "gen_tables.py")],
                                capture_output=True, text=True)
        return where, result

    def test_a_copy_of_the_generator_outside_a_repository_says_what_is_missing(self):
        tools = [n for n in os.listdir(os.path.join(ROOT, "tools")) if n != "__pycache__"]
        where, result = self.run_copy(*tools)
        self.assertEqual(result.returncode, 2)
        self.assertEqual(result.stderr.split("\n"), [
            f"error: schema/: cannot read the catalogue's folder: No such file or directory (in {where}); "
            f"give the repository's root with --root", "1 problem(s) in the catalogue; nothing was written", ""])

    def test_an_older_python_is_told_which_the_generator_needs(self):
        # The script's own syntax is Python 3.6's; a Python of any version is also made to look
        # older than 3.11, so that the message is checked wherever no older one is installed.
        pretend = ("import runpy, sys; sys.version_info = (3, 10, 13, 'final', 0); "
                   f"sys.argv = [{GENERATOR!r}]; runpy.run_path({GENERATOR!r}, run_name='__main__')")
        runs = [([path, GENERATOR], executable, version) for path, executable, version in old_pythons()]
        runs.append(([sys.executable, "-c", pretend], sys.executable, "3.10.13"))
        for command, executable, version in runs:
            with self.subTest(version=version, python=command[0]):
                result = subprocess.run(command, capture_output=True, text=True)
                self.assertEqual((result.returncode, result.stdout, result.stderr), (2, "", (
                    f"error: the generator needs Python 3.11 or later (for tomllib); this is Python {version} "
                    f"({executable})\n")))

    # A slip planted in a copy of the generator: (what, the module, its text, the slip, what the
    # first line says of it).
    SLIPS = [
        ("a misspelt name", "emit.py", "return [tables[c] for c, _, _ in order]",
         "return [tabels[c] for c, _, _ in order]", "NameError: name 'tabels' is not defined"),
        ("a module that does not compile", "names.py", "\nimport ", "\nimport (", "SyntaxError: "),
    ]

    def test_a_fault_of_the_generator_is_told_as_one(self):
        for what, module, text, slip, says in self.SLIPS:
            with self.subTest(what):
                where = tempfile.mkdtemp(prefix="gen_tables_fault_")
                self.addCleanup(shutil.rmtree, where)
                shutil.copytree(os.path.join(ROOT, "tools"), os.path.join(where, "tools"),
                                ignore=shutil.ignore_patterns("__pycache__"))
                path = os.path.join(where, "tools", "tablegen", module)
                with open(path) as f:
                    source = f.read()
                self.assertIn(text, source)
                with open(path, "w") as f:
                    f.write(source.replace(text, slip, 1))
                cat = Catalogue()
                self.addCleanup(cat.close)
                before = snapshot(cat.root)
                result = subprocess.run([sys.executable, os.path.join(where, "tools", "gen_tables.py"), "--root",
                                         cat.root], capture_output=True, text=True)
                self.assertEqual(result.returncode, 4, result.stderr)
                lines = result.stderr.splitlines()
                self.assertTrue(lines[0].startswith(f"error: the generator itself failed ({says}"), lines[0])
                self.assertTrue(lines[0].endswith("); nothing was written. This is a fault of the generator, not "
                                                  "of the catalogue; the traceback follows"), lines[0])
                self.assertEqual(lines[1], "Traceback (most recent call last):")
                self.assertIn(f"tools/tablegen/{module}", result.stderr)
                self.assertEqual(snapshot(cat.root), before)

    def test_the_script_alone_says_what_it_lacks(self):
        where, result = self.run_copy("gen_tables.py")
        self.assertEqual(result.returncode, 2)
        self.assertEqual(result.stderr, f"error: the generator is incomplete in {where}/tools: No module named "
                                        f"'tablegen'\n")
        where, result = self.run_copy("gen_tables.py", "tablegen")
        self.assertEqual(result.returncode, 2)
        self.assertEqual(result.stderr, f"error: the generator is incomplete in {where}/tools: "
                                        f"{where}/tools/object_macros.txt: cannot read: No such file or directory\n")


if __name__ == "__main__":
    unittest.main()
