#!/usr/bin/env python3
"""Checks what the built table library shows the outside: its dynamic symbols and its version
stamp section.

usage: library_face.py path/to/libdbTbl.so
"""
import os
import re
import subprocess
import sys
import tempfile
import tomllib
import unittest

LIBRARY = None
ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))


def mangled(name):
    return f"{len(name)}{name}"


def defined_dynamic_symbols():
    out = subprocess.run(["nm", "-D", "--defined-only", LIBRARY], check=True, capture_output=True,
                         text=True).stdout
    symbols = {}
    for line in out.splitlines():
        parts = line.split()
        if len(parts) == 3:
            symbols[parts[2].split("@")[0]] = parts[1]
    return symbols


def catalogue_classes(typed_rows_only=False):
    classes = []
    schema = os.path.join(ROOT, "schema")
    for name in sorted(os.listdir(schema)):
        if name.endswith(".toml") and name != "order.toml":
            with open(os.path.join(schema, name), "rb") as f:
                classes += [t["class"] for t in tomllib.load(f).get("table", [])
                            if not typed_rows_only or t.get("typed_row", True)]
    return classes


class LibraryFace(unittest.TestCase):
    def test_the_one_exported_function_is_dbChkRevTbl(self):
        symbols = defined_dynamic_symbols()
        functions = sorted(s for s, kind in symbols.items() if kind in "TtWwi")
        self.assertEqual(functions, ["_Z11dbChkRevTblv"])
        self.assertEqual(symbols["_Z11dbChkRevTblv"], "T")

    def test_everything_else_is_weak_type_information(self):
        for symbol, kind in defined_dynamic_symbols().items():
            if symbol == "_Z11dbChkRevTblv":
                continue
            with self.subTest(symbol=symbol):
                self.assertIn(kind, "Vv", "a weak object")
                self.assertRegex(symbol, r"^_ZT[VIS]")

    def test_shared_classes_are_exported(self):
        symbols = defined_dynamic_symbols()
        classes = ["12ZelDBRowBase", "12ZelDB_string", "14ZelDB_datetime",
                   "18ZelDBPrimitiveTypeIiXadL_Z16ZelDB_int_formatEELi1EE",
                   "18ZelDBPrimitiveTypeIfXadL_Z18ZelDB_float_formatEELi2EE",
                   "18ZelDBPrimitiveTypeIxXadL_Z20ZelDB___int64_formatEELi4EE",
                   "18ZelDBCompositeTypeI19ZelTIMESTAMP_STRUCTLi5EE",
                   "18ZelDBCompositeTypeINSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEEELi6EE",
                   "N5boost12interprocess14lock_exceptionE",
                   "N5boost12interprocess22interprocess_exceptionE"]
        classes += [mangled(c + "_t2") for c in catalogue_classes(typed_rows_only=True)]
        for c in classes:
            for prefix in ("_ZTV", "_ZTI", "_ZTS"):
                with self.subTest(symbol=prefix + c):
                    self.assertEqual(symbols.get(prefix + c), "V")

    def test_platform_classes_stay_with_the_platform(self):
        symbols = defined_dynamic_symbols()
        self.assertNotIn("_ZTV17ZelDBDataTypeBase", symbols)
        self.assertNotIn("_ZTV7DBtable", symbols)
        for c in catalogue_classes():
            self.assertNotIn("_ZTV" + mangled(c), symbols, "a binding's virtual table is the platform's")

    def test_version_stamp_is_one_line_in_a_section_that_is_not_loaded(self):
        sections = subprocess.run(["readelf", "-S", "-W", LIBRARY], check=True, capture_output=True,
                                  text=True).stdout
        match = re.search(r"\]\s+ZelVersion\s+PROGBITS\s+\S+\s+\S+\s+\S+\s+\S+\s+(\S*)\s+\d+\s+\d+\s+\d+",
                          sections)
        self.assertIsNotNone(match, sections)
        self.assertNotIn("A", match.group(1), "the section must not be allocated (loaded)")
        with tempfile.TemporaryDirectory() as tmp:
            out = os.path.join(tmp, "stamp")
            subprocess.run(["objcopy", f"--dump-section=ZelVersion={out}", LIBRARY,
                            os.path.join(tmp, "copy")], check=True)
            with open(out, "rb") as f:
                stamp = f.read().decode("ascii")
        self.assertRegex(stamp, r"\A\d+\.\d+\.\d+\.\d+ \d\d/\d\d/\d\d \d\d:\d\d:\d\d\n\Z")


if __name__ == "__main__":
    if len(sys.argv) < 2:
        sys.exit(__doc__)
    LIBRARY = sys.argv.pop(1)
    unittest.main(verbosity=2)
