"""The table generator: its refusal of malformed catalogues, and its output."""
import contextlib
import io
import os
import shutil
import sys
import tempfile
import textwrap
import unittest

ROOT = os.environ.get("ZELDB_ROOT") or os.path.dirname(os.path.dirname(os.path.dirname(
    os.path.abspath(__file__))))
sys.path.insert(0, os.path.join(ROOT, "tools"))
import gen_tables  # noqa: E402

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


def names(cls, sql=None):
    """The class, SQL name and header lines of a table (the SQL name is the class's unless given)."""
    sql = sql or cls
    return f'class = "{cls}"\nsql = "{sql}"\nheader = "source/include/Db/Tbl/{sql}"'


def beta_renamed(what, cls, message, sql=None):
    """A case that renames table BetaTask to `cls` in its file and in the fixed order."""
    return (what, names("BetaTask", "betaTask"), names(cls, sql), message,
            {"order": ('["BetaTask", 2, "betaTask"]', f'["{cls}", 2, "{sql or cls}"]')})


# Where the generator writes (see gen_tables.render).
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
        with open(os.path.join(self.root, rel), "w") as f:
            f.write(text)

    def read(self, rel):
        with open(os.path.join(self.root, rel)) as f:
            return f.read()

    def run(self, *args):
        err, out = io.StringIO(), io.StringIO()
        with contextlib.redirect_stderr(err), contextlib.redirect_stdout(out):
            code = gen_tables.main(["--root", self.root, *args])
        return code, err.getvalue()

    def close(self):
        shutil.rmtree(self.root)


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
        ("malformed revision", 'revision = "1.47.210.2"', 'revision = "1.47.210"',
         "revision: '1.47.210' must be two or four dot-separated numbers"),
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
                     "table BUFSIZ: class: 'BUFSIZ' is an object-like macro of the headers the generated code includes"),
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
    ]

    def assert_refused(self, rel, text, old, new, message, errors=1, order=None):
        """Writes `text` with `old` replaced by `new` to `rel` of a fresh catalogue (and the fixed
        order with `order` applied); the generator must refuse it with `errors` problems, one of
        them `message`, each naming its file, and write nothing."""
        cat = Catalogue()
        try:
            self.assertIn(old, text, "the case must change the catalogue")
            cat.write(rel, text.replace(old, new, 1))
            if order is not None:
                self.assertIn(order[0], ORDER, "the case must change the order")
                cat.write("schema/order.toml", ORDER.replace(order[0], order[1], 1))
            code, err = cat.run()
            self.assertEqual(code, 2, err)
            self.assertIn(message, err)
            self.assertNotIn("Traceback", err)
            lines = err.strip().split("\n")
            self.assertEqual(lines[-1], f"{errors} problem(s) in the catalogue; nothing was written")
            self.assertEqual(len(lines) - 1, errors, err)
            for line in lines[:-1]:
                self.assertRegex(line, r"^error: schema/[\w.-]+\.toml: ")
            # The message's line names its file: the one changed unless the message says another.
            named = [line for line in lines if message in line]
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
    ]

    def test_each_malformed_order_is_refused(self):
        for what, old, new, message in self.ORDER_CASES:
            with self.subTest(what):
                self.assert_refused("schema/order.toml", ORDER, old, new, message)

    # A table without a definition: only its names and whether it has a typed row; a defined
    # table still needs every value (see "missing field" above).
    UNDEFINED_CASES = [
        ("a value of a defined table", "typed_row = false", 'typed_row = false\nrevision = "1.1"',
         "table Gamma: revision: a table without a definition takes only class, sql, defined, typed_row"),
        ("typed_row missing", "typed_row = false\n", "", "table Gamma: typed_row: missing"),
        ("typed_row not a flag", "typed_row = false", 'typed_row = "no"', "table Gamma: typed_row: must be true or false"),
        ("defined = true", "defined = false", "defined = true",
         "table Gamma: defined: only false is allowed: a table with a definition leaves it out"),
        ("bad SQL name", 'sql = "Gamma"', 'sql = "Gam ma"', "table Gamma: sql: 'Gam ma' is not an identifier"),
        ("SQL name differing from the order", 'sql = "Gamma"', 'sql = "gamma"',
         "table Gamma: sql: 'gamma' but schema/order.toml says 'Gamma'"),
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

    def test_columns_may_be_named_after_function_like_macros(self):
        text = self.cat.read("schema/02-test.toml").replace('["modified", "x"]', '["major", "x"]')
        self.cat.write("schema/02-test.toml", text.replace('["id", "i"]', '["minor", "i"]').replace(
            'serial = "id"', 'serial = "minor"').replace('["id", " name"]', '["minor"]').replace(
            'order_by = "id"', 'order_by = "minor"').replace('pairs = [["id", "id"]]', 'pairs = [["minor", "id"]]'))
        self.assertEqual(self.cat.run()[0], 0, self.cat.run()[1])
        alpha = self.cat.read("source/include/Db/Tbl/Alpha")
        self.assertIn("long long major;", alpha)
        self.assertIn("int minor;", alpha)

    def test_key_items_keep_their_blanks_and_tabs(self):
        text = self.cat.read("schema/02-test.toml").replace('primary_key = ["id", " name"]',
                                                              'primary_key = ["id", "\\tName "]')
        self.cat.write("schema/02-test.toml", text)
        self.assertEqual(self.cat.run()[0], 0)
        self.assertIn('{"id", "\\tName "}', self.cat.read("source/include/Db/Tbl/Alpha"))

    def test_output_is_deterministic(self):
        self.cat.run()
        first = {rel: self.cat.read(rel) for rel in gen_tables.generated_paths(self.cat.root)}
        other = Catalogue()
        try:
            other.run()
            second = {rel: other.read(rel) for rel in gen_tables.generated_paths(other.root)}
        finally:
            other.close()
        self.assertEqual(first, second)
        self.assertNotIn(self.cat.root, "".join(first.values()), "no machine paths")


if __name__ == "__main__":
    unittest.main()
