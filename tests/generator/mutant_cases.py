"""Representative one-edit changes of today's catalogue, replayed by test_mutations.py: each is
refused with the one problem it names (file, table and field), or accepted.

Each case: what it is, the edits (file under schema/, old text, new text), and either the
message the refusal must give or None when the change is accepted.
"""

CLIENTS = "02-clients.toml"
ORDER = "order.toml"
APP_COMPAT = ('class = "APP_AppCompat"\nsql = "APP_AppCompat"\n'
              'header = "source/include/Db/Tbl/APP_AppCompat"')


def renamed(name):
    """The edits that rename table APP_AppCompat (class, SQL name, header) in its file and in the
    fixed order."""
    return [(CLIENTS, APP_COMPAT, f'class = "{name}"\nsql = "{name}"\nheader = "source/include/Db/Tbl/{name}"'),
            (ORDER, '["APP_AppCompat", 2, "APP_AppCompat"]', f'["{name}", 2, "{name}"]')]


def class_refused(what, name, why):
    """A case that renames table APP_AppCompat to `name`, refused for what that name is."""
    return {"what": what, "edits": renamed(name),
            "refused": f"error: schema/02-clients.toml: table {name}: class: '{name}' {why}"}


CASES = [
    {"what": "a column's token unknown, the column named by the key, the sort order and the type "
             "string: one problem",
     "edits": [(CLIENTS, '["type", "i"],', '["type", "q"],')],
     "refused": "error: schema/02-clients.toml: table APP_iDAType: columns[1]: column type: bad token "
                "'q'"},
    {"what": "a table left out of the fixed order",
     "edits": [(ORDER, '  ["APP_AppCompat", 2, "APP_AppCompat"],\n', "")],
     "refused": "error: schema/02-clients.toml: table APP_AppCompat: class: missing from "
                "schema/order.toml"},
    {"what": "a table in the fixed order that no file defines",
     "edits": [(ORDER, '  ["APP_AppCompat", 2, "APP_AppCompat"],\n',
                '  ["APP_AppCompat", 2, "APP_AppCompat"],\n  ["APP_Gone", 2, "APP_Gone"],\n')],
     "refused": "error: schema/order.toml: table APP_Gone: class: tables["},
    {"what": "a column named after an object-like macro",
     "edits": [(CLIENTS, '["treeType", "i"],', '["EINVAL", "i"],')],
     "refused": "error: schema/02-clients.toml: table APP_iDAType: columns[3]: column name 'EINVAL' "
                "cannot be a field of the row record"},
    {"what": "a column named after its table's row record",
     "edits": [(CLIENTS, '["treeType", "i"],', '["APP_iDAType_t", "i"],')],
     "refused": "error: schema/02-clients.toml: table APP_iDAType: columns[3]: column name "
                "'APP_iDAType_t' cannot be a field of the row record: it names the table's row record"},
    {"what": "a class named after another table's typed row description",
     "edits": renamed("APP_iDAType_t2"),
     "refused": "error: schema/02-clients.toml: table APP_iDAType_t2: class: its binding "
                "APP_iDAType_t2 is also the typed row description of table APP_iDAType"},
    class_refused("a class that is a C++ keyword", "union", "is a C++ keyword"),
    # Edits that were once accepted and then failed to compile or to be written.
    class_refused("a class that is a C library type", "size_t", "is declared at global scope"),
    class_refused("a class that is a system structure", "timespec", "is declared at global scope"),
    class_refused("a class that is a namespace", "boost", "is declared at global scope"),
    class_refused("a class that the test support declares", "TableProbe", "is declared at global scope"),
    {"what": "a registration-failure line beyond an int",
     "edits": [(CLIENTS, "line = 468", "line = 9999999999")],
     "refused": "error: schema/02-clients.toml: table APP_AppCompat: line: 9999999999 is larger than "
                "2147483647"},
    {"what": "a text length beyond any integer type",
     "edits": [(CLIENTS, '["name", "s256", "strncpy_s"],', '["name", "s99999999999999999999", "strncpy_s"],')],
     "refused": "error: schema/02-clients.toml: table APP_iDAType: columns[2]: column name: token "
                "'s99999999999999999999': a text length is at most 1048576"},
    {"what": "texts too long for a binding",
     "edits": [(CLIENTS, '["name", "s256", "strncpy_s"],\n  ["treeType", "i"],',
                '["name", "s600001", "strncpy_s"],\n  ["treeType", "i"],'),
               (CLIENTS, '["priority", "s256", "strncpy_s"],', '["priority", "s600001", "strncpy_s"],'),
               (CLIENTS, 'types = "i|s256|i|i|s256|', 'types = "i|s600001|i|i|s600001|')],
     "refused": "error: schema/02-clients.toml: table APP_iDAType: columns: the row record, reserved areas "
                "and indicators take"},
    {"what": "a name too long for a file", "edits": renamed("A" * 300),
     "refused": "has 300 characters; the table's header is a file named after it, and a file name holds at "
                "most 255"},
    {"what": "a primary-key item given twice",
     "edits": [(CLIENTS, 'primary_key = ["srcAppType", " destAppType"]',
                'primary_key = ["srcAppType", " destAppType", "srcAppType"]')],
     "refused": "error: schema/02-clients.toml: table APP_AppCompat: primary_key[3]: 'srcAppType' names "
                "column srcAppType again"},
    {"what": "an empty class: one problem, not three",
     "edits": [(CLIENTS, 'class = "APP_AppCompat"', 'class = ""')],
     "refused": "error: schema/02-clients.toml: table #2: class: '' is not a C++ identifier"},
    class_refused("a class named after a member of its binding", "m_row",
                  "is the name of a member of the generated classes or of their bases"),
    class_refused("a class named after a function-like macro", "timeradd", "is a function-like macro"),
    class_refused("a class named after what the generated code declares", "probes",
                  "is declared at global scope by the generated code"),
    {"what": "a registration-failure line of more than 4,300 digits",
     "edits": [(CLIENTS, "line = 468", "line = " + "4" * 4301)],
     "refused": "error: schema/02-clients.toml: table APP_AppCompat: line: " + "4" * 40 + "... (4301 digits) is "
                "larger than 2147483647"},
    {"what": "the largest registration-failure line",
     "edits": [(CLIENTS, "line = 468", "line = 2147483647")],
     "refused": None},
    {"what": "a name as long as a file name can be", "edits": renamed("A" * 255),
     "refused": None},
    {"what": "a column named after a function-like macro",
     "edits": [(CLIENTS, '["treeType", "i"],', '["major", "i"],')],
     "refused": None},
    {"what": "a revision of a branch of a branch",
     "edits": [(CLIENTS, 'revision = "1.47.210.2"', 'revision = "1.1.278.4.2.1"')],
     "refused": None},
    {"what": "a revision of an odd count of numbers",
     "edits": [(CLIENTS, 'revision = "1.47.210.2"', 'revision = "1.47.210"')],
     "refused": "error: schema/02-clients.toml: table APP_AppCompat: revision: '1.47.210' must be an RCS "
                "revision"},
    {"what": "columns named as members of the binding are, one of them the key column",
     "edits": [(CLIENTS, '["treeType", "i"],', '["m_flags", "i"],'),
               (CLIENTS, 'key_column = "type"', 'key_column = "m_row"'),
               (CLIENTS, 'primary_key = ["type"]\norder_by = "type"\ncolumns = [\n  ["type", "i"],',
                'primary_key = ["m_row"]\norder_by = "m_row"\ncolumns = [\n  ["m_row", "i"],')],
     "refused": None},
    {"what": "a referenced column that would hold a trigraph",
     "edits": [(CLIENTS, 'pairs = [["srcAppType", "type"]]', 'pairs = [["srcAppType", "type??!"]]')],
     "refused": None},
    {"what": "a foreign key naming one local column twice",
     "edits": [(CLIENTS, '["appGroupId", "appTypeGroupId"]]', '["typeOfGroup", "appTypeGroupId"]]')],
     "refused": "error: schema/02-clients.toml: table APP_AppTypeGroupAssoc: foreign_keys[1]: pairs[2]: local "
                "column 'typeOfGroup' is named again (pairs[1] names it)"},
    {"what": "a key item with one more leading blank",
     "edits": [(CLIENTS, 'primary_key = ["srcAppType", " destAppType"]',
                'primary_key = ["srcAppType", "  destAppType"]')],
     "refused": None},
]
