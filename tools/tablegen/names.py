"""The names a table's classes, SQL name and columns cannot take: keywords, names reserved to
the implementation, macros, and what the framework, the platform and the headers declare."""

import os
import re

IDENT = re.compile(r"[A-Za-z_][A-Za-z0-9_]*\Z")

CXX_KEYWORDS = set(
    """alignas alignof and and_eq asm auto bitand bitor bool break case catch char char8_t
    char16_t char32_t class compl concept const consteval constexpr constinit const_cast continue
    co_await co_return co_yield decltype default delete do double dynamic_cast else enum explicit
    export extern false float for friend goto if inline int long mutable namespace new noexcept
    not not_eq nullptr operator or or_eq private protected public register reinterpret_cast
    requires return short signed sizeof static static_assert static_cast struct switch template
    this thread_local throw true try typedef typeid typename union unsigned using virtual void
    volatile wchar_t while xor xor_eq""".split()
)
# Names that the framework and the stand-in platform declare at namespace scope (their classes,
# helpers, namespaces and constants), and the namespaces of the generated code. A table or column
# of one of these names would hide or redeclare it. tests/generator/test_names.py checks the list
# against the headers.
FRAMEWORK_NAMES = set(
    """std ZelDBTbl ZelDBRevision dbstandin DB_DATETIME UpdatedStatus ZelDBNotUpdated ZelDBUpdated
    ZelTIMESTAMP_STRUCT ZelDB_int_format ZelDB_float_format ZelDB___int64_format ZelDBDataTypeBase
    ZelDBCopyBytes ZelDBFormatArg ZelDBPrimitiveType ZelDBCompositeType ZelDB_datetime ZelDB_string
    ZelDB_int ZelDB_float ZelDB_int64 ZelDBRowBase GetCurrentThreadId ZelSemaphore ZelSimpleDBSem
    FXLockableResource FXCriticalSection FXCriticalSectionGuard ZelDBForeignKeyMap ZelDBColumnDef
    ZelDBForeignKeyDef ZelDBStatics ZelDBTableDef ZelDBClearText ZelDBCopyEmptyText ZelDBFreeText
    ZelDBNewColumnValue ZelDBClassLock ZelDBFillStatics ZelDBBuildTypedRow ZelDBSerialColNum
    ZelDBPrimaryWhere ZelDBSameNameIgnoringCase ZelDBFindKeyColumn ZelDBPrimaryData ZelDBCopyText
    ZelDBCopyForeignKeyMap ZelDBNewTypedRow ZelDBBindBegin ZelDBBindFinish dbChkRevTbl
    vmFatalError JMBackupOptypeListForBLR ZelDBOwnedTable ZelDBCheckRevision ZelSimpleDBConnObject
    DBtran DBtable log_error strncpy_s ZelSemaphoreH""".split()
)
# Object-like macros of the headers the generated code and its tests include (the framework's,
# the platform's, the C and C++ libraries, Boost, GoogleTest, the test support), one a line. A
# macro of that kind would replace the name wherever it stands. Function-like macros (major,
# minor) are harmless as column names, which are never followed by "(" (assert, refused from the
# start, stays refused), but not as class names: the constructors follow them with "(".
# Identifiers reserved to the implementation (with "__", or "_" and a capital first) are refused
# whatever they are. tests/generator/test_names.py checks the files against the compiler's list.
MACROS_FILE = "tools/object_macros.txt"
FUNCTION_MACROS_FILE = "tools/function_macros.txt"
RESERVED_FORM = re.compile(r"_[A-Z_]|.*__")


TOOLS_DIR = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))


def _load_names(rel):
    path = os.path.join(TOOLS_DIR, os.path.basename(rel))
    with open(path, encoding="utf-8") as f:
        return {line.strip() for line in f if line.strip() and not line.startswith("#")}


MACRO_NAMES = _load_names(MACROS_FILE) | {"assert"}
FUNCTION_MACRO_NAMES = _load_names(FUNCTION_MACROS_FILE)
# Names declared at global scope by the generated code and by the headers it and its tests
# include (the C and C++ libraries, Boost, GoogleTest, the framework, the platform, the test
# support), one a line: a table's classes are declared there too, so none may take one of them.
# Columns are members, and may. tests/generator/test_names.py checks the file against the
# compiler's view.
GLOBAL_NAMES_FILE = "tools/global_names.txt"
GLOBAL_NAMES = _load_names(GLOBAL_NAMES_FILE)
GLOBAL_NAME_REASON = ("is declared at global scope by the generated code or by a header that it "
                      "or its tests include")
# The members of a table's classes (binding, row record, typed row description) and of their
# bases, as the compiler lists them, but for the columns: a class cannot take the name of one of
# its members (it would be a constructor, or a field of the class's name), nor use a class
# whose name a member of its own or of a base hides. tests/generator/test_names.py checks the
# file against the compiler's view.
MEMBER_NAMES_FILE = "tools/member_names.txt"
MEMBER_NAMES = _load_names(MEMBER_NAMES_FILE)
# The binding's area beside the row record for each "u" column of fixed length is a member
# named after its column.
RESERVE_PREFIX = "m_uColumnReserve_"


def reserved_name(name):
    """Why a name cannot be that of a table's class, SQL name or column; None when it can."""
    if name in CXX_KEYWORDS:
        return "is a C++ keyword"
    if RESERVED_FORM.match(name):
        return "is reserved to the C++ implementation"
    if name in MACRO_NAMES:
        return "is an object-like macro of the headers the generated code or its tests include"
    if name in FRAMEWORK_NAMES:
        return "is declared by the framework"
    return None


def class_name_taken(name):
    """Why a name cannot be that of a class the generated code declares at global scope; None
    when it can."""
    why = reserved_name(name)
    if why:
        return why
    if name in FUNCTION_MACRO_NAMES:
        return ("is a function-like macro of the headers the generated code or its tests include, "
                "and a class's name is followed by \"(\" in its constructors")
    if name in MEMBER_NAMES or name.startswith(RESERVE_PREFIX):
        return "is the name of a member of the generated classes or of their bases"
    if name in GLOBAL_NAMES:
        return GLOBAL_NAME_REASON
    return None

