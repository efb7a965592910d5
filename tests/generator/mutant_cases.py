"""Representative one-edit changes of today's catalogue, replayed by test_mutations.py: each is
refused with the one problem it names (file, table and field), or accepted.

Each case: what it is, the edits (file under schema/, old text, new text), and either the
message the refusal must give or None when the change is accepted.
"""

CLIENTS = "02-clients.toml"
ORDER = "order.toml"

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
     "edits": [(CLIENTS, 'class = "APP_AppCompat"\nsql = "APP_AppCompat"\n'
                         'header = "source/include/Db/Tbl/APP_AppCompat"',
                'class = "APP_iDAType_t2"\nsql = "APP_iDAType_t2"\n'
                'header = "source/include/Db/Tbl/APP_iDAType_t2"'),
               (ORDER, '["APP_AppCompat", 2, "APP_AppCompat"]',
                '["APP_iDAType_t2", 2, "APP_iDAType_t2"]')],
     "refused": "error: schema/02-clients.toml: table APP_iDAType_t2: class: its binding "
                "APP_iDAType_t2 is also the typed row description of table APP_iDAType"},
    {"what": "a class that is a C++ keyword",
     "edits": [(CLIENTS, 'class = "APP_AppCompat"\nsql = "APP_AppCompat"\n'
                         'header = "source/include/Db/Tbl/APP_AppCompat"',
                'class = "union"\nsql = "union"\nheader = "source/include/Db/Tbl/union"'),
               (ORDER, '["APP_AppCompat", 2, "APP_AppCompat"]', '["union", 2, "union"]')],
     "refused": "error: schema/02-clients.toml: table union: class: 'union' is a C++ keyword"},
    {"what": "a column named after a function-like macro",
     "edits": [(CLIENTS, '["treeType", "i"],', '["major", "i"],')],
     "refused": None},
    {"what": "a key item with one more leading blank",
     "edits": [(CLIENTS, 'primary_key = ["srcAppType", " destAppType"]',
                'primary_key = ["srcAppType", "  destAppType"]')],
     "refused": None},
]
