#!/usr/bin/env python3
"""Writes the catalogue as plain lines for the C++ catalogue test.

It reads schema/*.toml directly (tomllib) and shares no code with the generator, so that the
test compares the generated tables with the catalogue as written, not with the generator's view
of it. Each line is a record kind and its fields, separated by tabs; a tab or backslash inside a
field is written \\t or \\\\.

usage: catalogue_dump.py SCHEMA_DIR OUTPUT
"""
import os
import sys
import tomllib


def esc(value):
    return str(value).replace("\\", "\\\\").replace("\t", "\\t")


def line(*fields):
    return "\t".join(esc(f) for f in fields) + "\n"


def main(schema_dir, output):
    out = []
    with open(os.path.join(schema_dir, "order.toml"), "rb") as f:
        for cls, sub, sql in tomllib.load(f)["tables"]:
            out.append(line("order", cls, sub, sql))
    for name in sorted(os.listdir(schema_dir)):
        if not name.endswith(".toml") or name == "order.toml":
            continue
        with open(os.path.join(schema_dir, name), "rb") as f:
            data = tomllib.load(f)
        for t in data.get("table", []):
            out.append(line("table", t["class"], data["subsystem"], t["sql"]))
            if t.get("defined", True) is False:
                # No definition: only the names are known, whether it has a typed row, and at times
                # its key column.
                out.append(line("undefined", "typed_row" if t["typed_row"] else "no_typed_row"))
                out.append(line("header", "source/include/Db/Tbl/" + t["sql"]))
                if "key_column" in t:
                    out.append(line("key_column", t["key_column"]))
                out.append(line("end"))
                continue
            for key in ("header", "line", "revision", "types", "serial", "order_by"):
                out.append(line(key, t[key]))
            if "key_column" in t:
                out.append(line("key_column", t["key_column"]))
            for item in t["primary_key"]:
                out.append(line("key", item))
            for c in t["columns"]:
                out.append(line("column", *c))
            for group, fk in enumerate(t["foreign_keys"], 1):
                for local, referenced in fk["pairs"]:
                    out.append(line("fk", group, fk["references"], local, referenced))
            out.append(line("end"))
    tmp = output + ".tmp"
    with open(tmp, "w", encoding="utf-8") as f:
        f.writelines(out)
    os.replace(tmp, output)


if __name__ == "__main__":
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    main(sys.argv[1], sys.argv[2])
