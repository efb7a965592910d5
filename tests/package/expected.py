#!/usr/bin/env python3
"""Prints what a program of the package check must print, derived from the catalogue alone
(schema/*.toml and schema/order.toml), apart from the generator's code, so that a wrong library
or header installed makes a program's output differ from it.

usage: expected.py ROOT PROGRAM
  consumer  tests/package/consumer.cpp: each revision check returns its binding's hash
  revision  tests/package/revision.cpp: the stand-in's own checks, each of which returns 0
  app       the README's program, app.cpp, with the stand-in's own checks
"""
import pathlib
import sys
import tomllib

SHOWN = "APP_Client"  # the table that consumer.cpp and the README's program bind


def catalogue(root):
    """Every table's entry by class name, and the classes in the revision check's order."""
    schema = pathlib.Path(root) / "schema"
    tables = {}
    for path in sorted(schema.glob("*.toml")):
        if path.name.startswith(".") or path.name == "order.toml":
            continue
        with path.open("rb") as f:
            for table in tomllib.load(f).get("table", []):
                tables[table["class"]] = table
    with (schema / "order.toml").open("rb") as f:
        order = [entry[0] for entry in tomllib.load(f)["tables"]]
    return tables, order


def binding(table):
    """What the binding of a table hands its base: a table without a definition has only its
    names and any key column it is given."""
    names = {"class": table["class"], "sql": table["sql"], "label": "Table " + table["class"]}
    if table.get("defined", True) is False:
        return names | {"revision": "", "select": "", "key": table.get("key_column", ""),
                        "order": "", "serial": "",
                        "typed_row": 0 if table["typed_row"] else None}
    columns = table["columns"]
    serial = table["serial"]
    # The serial field's width follows its column's type: "i" 32 bits, "b" 64.
    width = next(c[1][0] for c in columns if c[0] == serial) if serial else ""
    return names | {"revision": table["revision"], "select": ", ".join(c[0] for c in columns),
                    "key": serial or table.get("key_column", ""), "order": table["order_by"],
                    "serial": width, "typed_row": len(columns)}


def fnv1a(fields):
    """32-bit FNV-1a over each field's UTF-8 bytes, each followed by a 0 byte (consumer.cpp)."""
    value = 2166136261
    for field in fields:
        for byte in field.encode() + b"\0":
            value = ((value ^ byte) * 16777619) & 0xFFFFFFFF
    return value


def check(position, b):
    """What consumer.cpp's revision check returns for a binding at a place in its run."""
    typed = "-" if b["typed_row"] is None else str(b["typed_row"])
    return fnv1a([str(position), b["class"], b["revision"], b["sql"], b["label"], b["select"],
                  b["key"], b["order"], b["serial"], typed])


def as_int(value):
    """A 32-bit sum as the C++ int it is printed as."""
    value &= 0xFFFFFFFF
    return value - (1 << 32) if value >= 1 << 31 else value


def expected(root, program):
    tables, order = catalogue(root)
    shown = binding(tables[SHOWN])
    if program == "consumer":
        total = sum(check(place, binding(tables[name])) for place, name in enumerate(order, 1))
        return [f'{SHOWN}: label "{shown["label"]}", {shown["typed_row"]} columns, '
                f"revision check {as_int(check(1, shown))}",
                f"revision check over every table: sum {as_int(total)}, tables visited {len(order)}"]
    if program == "revision":
        return ["revision check over every table: 0"]
    if program == "app":
        return [f'{shown["label"]}: {shown["typed_row"]} columns',
                "revision check over every table: 0"]
    sys.exit(f"error: no program '{program}'\n{__doc__}")


if __name__ == "__main__":
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    print("\n".join(expected(sys.argv[1], sys.argv[2])))
