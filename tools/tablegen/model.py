"""The catalogue as the generator holds it: where the generated files go, the limits of what
they hold, the tables and their columns, and the layout the generated code gives them."""

from __future__ import annotations

import dataclasses

from .names import RESERVE_PREFIX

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

# Limits of what the generated code holds: the registration-failure line is an int; the columns'
# positions in name order are unsigned shorts; a header is a file named after its table; and a
# binding's own fields (row record, reserved areas, indicators) take at most 1 MiB, so that a
# binding can be built on a thread's stack as well as on the heap.
MAX_LINE = 2**31 - 1
MAX_COLUMNS = 65535
MAX_FILE_NAME = 255
MAX_BINDING_BYTES = 1 << 20
# A subsystem's number stands in the head comment of the files generated for it, the line by
# which a later run knows its own files: it is kept to the size of an int as well.
MAX_SUBSYSTEM = 2**31 - 1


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


def reserve_name(c):
    return RESERVE_PREFIX + c.name


def u_reserves(columns):
    """The "u" columns with a length: each has an area of its own beside the row record."""
    return [c for c in columns if c.letter == "u" and c.fixed_text]


def reserve_size(c):
    return (c.length - 1) // 4 + 1

