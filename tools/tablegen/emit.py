"""The texts of the generated files, in the layout .clang-format gives them."""

from .model import (CHECK_DIR, CHUNK, HEADER_DIR, ORDER_FILE, PLATFORM_DIR, PROBE_DIR, REGENERATE,
                    TABLE_LIST_FILE, record_size, reserve_name, reserve_size, u_reserves)

def cxx_string(s):
    out = []
    for b in s.encode("utf-8"):
        ch = chr(b)
        if ch == "\\":
            out.append("\\\\")
        elif ch == '"':
            out.append('\\"')
        elif ch == "?" and out and out[-1].endswith("?"):
            out.append("\\?")  # never "??": a trigraph ("??!") is replaced before C++17, warned of in it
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
    columns, keys, foreign keys or serial column, and its texts are empty but for its names and,
    at times, its key column."""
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
    known = "its names and its key column" if t.key_column else "its names"
    out.append(f"// Binding of {T} (SQL name {t.sql}). The table's definition is not available: it is bound\n"
               f"// without columns, and every value but {known} is empty.\n")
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

