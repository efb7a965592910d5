// What every generated table header builds on: the table definition that a header fills with
// its literals, the row-record helpers, and the shared code of the typed row description and the
// table binding. A table header holds values only; the behaviour is here, once.
#ifndef DB_ZELDBTABLE_H
#define DB_ZELDBTABLE_H

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "Db/DBDateTime.h"
#include "Db/ZelDBDataType.h"
#include "Db/ZelDBRowBase.h"
#include "Db/ZelDBSync.h"
#include "dbplatform/DBtable.h"
#include "dbplatform/PlatformServices.h"

// The shared code below is inline, as every caller of a table header needs it, but kept out of
// line in each translation unit: inlined into the members of every table it would multiply the
// library's compile time and size.
#define ZELDB_SHARED inline __attribute__((noinline))

// Referenced table name -> (local column -> referenced column).
using ZelDBForeignKeyMap = std::map<std::string, std::map<std::string, std::string>>;

// One column: its name (and the name's length) and the first letter of its type token (i, x, b,
// f, s, u, t).
struct ZelDBColumnDef {
  const char* name;
  char token;
  int length;
};

// One pair of a foreign-key declaration; consecutive pairs with the same group number form one
// declaration.
struct ZelDBForeignKeyDef {
  int group;
  const char* references;
  const char* local;
  const char* referenced;
};

// The six static members of a typed row description class.
struct ZelDBStatics {
  bool* initialized;
  int* type;
  std::string* structSchema;
  std::vector<std::string>* columnNames;
  ZelDBForeignKeyMap* foreignKeyMap;
  std::string* name;
};

// Everything that tells one table from another, as literals of its header.
struct ZelDBTableDef {
  const char* className;
  const char* sqlName;
  const char* label;  // "Table " + class name
  const char* selectList;
  const char* revision;
  const char* keyColumn;      // "" when the table has none
  const char* orderBy;        // "" when the table has none
  const char* header;         // reported with a failed registration
  int line;                   // reported with a failed registration
  const char* failureFormat;  // class name + " Constructor [0x%08x], caught an exception"
  const char* typeString;
  const ZelDBColumnDef* columns;
  int columnCount;
  // The columns' positions in the order of their names (nullptr: declaration order); the
  // column map is then built at its end, one comparison a column.
  const unsigned short* columnsByName;
  const char* const* keys;  // primary-key items exactly as stored
  int keyCount;
  const char* serialColumn;  // nullptr when the table has none
  const ZelDBForeignKeyDef* foreignKeys;
  int foreignKeyCount;
  ZelDBStatics statics;
};

// ---------------------------------------------------------------------------------------------
// Row records

// Fixed text cleared by its first byte.
template <std::size_t N>
inline void ZelDBClearText(char (&field)[N]) {
  field[0] = '\0';
}

// Fixed text cleared through the platform's bounded copy.
template <std::size_t N>
inline void ZelDBCopyEmptyText(char (&field)[N]) {
  strncpy_s(field, N, "", N - 1);
}

// Heap text: released once, then null.
inline void ZelDBFreeText(char*& text) {
  if (text) {
    delete[] text;
    text = nullptr;
  }
}

// ---------------------------------------------------------------------------------------------
// Typed row descriptions

ZELDB_SHARED ZelDBDataTypeBase* ZelDBNewColumnValue(char token) {
  switch (token) {
    case 'i':
      return new ZelDB_int;
    case 'x':
    case 'b':
      return new ZelDB_int64;
    case 'f':
      return new ZelDB_float;
    case 's':
    case 'u':
      return new ZelDB_string;
    case 't':
      return new ZelDB_datetime;
    default:
      throw std::logic_error(std::string("unknown column type token '") + token + "'");
  }
}

// Holds the class-wide row-description lock for one scope. It calls the base's lock directly,
// not through the virtual table.
class ZelDBClassLock {
 public:
  explicit ZelDBClassLock(ZelDBRowBase& row) : m_row(row) { m_row.ZelDBRowBase::lock(); }
  ~ZelDBClassLock() { m_row.ZelDBRowBase::unLock(); }
  ZelDBClassLock(const ZelDBClassLock&) = delete;
  ZelDBClassLock& operator=(const ZelDBClassLock&) = delete;

 private:
  ZelDBRowBase& m_row;
};

// Fills a table's static description; runs under the class-wide lock. Everything is built in
// locals first, so a failure (out of memory) publishes nothing and a later construction starts
// again from an unfilled description. The flag is stored last, with release ordering.
ZELDB_SHARED void ZelDBFillStatics(ZelDBRowBase& row, const ZelDBTableDef& def) {
  const ZelDBStatics& s = def.statics;
  std::string schema = row.fillForTime(def.typeString);

  ZelDBForeignKeyMap foreignKeys;
  std::map<std::string, std::string> pairs;
  for (int i = 0; i < def.foreignKeyCount; ++i) {
    const ZelDBForeignKeyDef& fk = def.foreignKeys[i];
    pairs[fk.local] = fk.referenced;
    if (i + 1 == def.foreignKeyCount || def.foreignKeys[i + 1].group != fk.group) {
      // A later declaration naming the same table replaces the earlier one's pairs whole.
      foreignKeys[fk.references].swap(pairs);
      pairs.clear();
    }
  }

  std::vector<std::string> names;
  names.reserve(static_cast<std::size_t>(def.columnCount));
  for (int i = 0; i < def.columnCount; ++i) names.emplace_back(def.columns[i].name);

  std::string name(def.className);
  // Nothing below can fail.
  row.setTableName(std::move(name));
  *s.type = 1;
  *s.structSchema = std::move(schema);
  *s.foreignKeyMap = std::move(foreignKeys);
  *s.columnNames = std::move(names);
  __atomic_store_n(s.initialized, true, __ATOMIC_RELEASE);
}

// The body of every typed row description's constructor.
ZELDB_SHARED void ZelDBBuildTypedRow(ZelDBRowBase& row, const ZelDBTableDef& def) {
  row.m_isTyped = true;
  const std::size_t count = static_cast<std::size_t>(def.columnCount);
  // Filled by position as the columns come in name order; until then the slots are null, which
  // the base's destructor passes over if a column fails.
  row.m_columnVec.assign(count, nullptr);
  for (std::size_t k = 0; k < count; ++k) {
    const std::size_t i = def.columnsByName != nullptr ? def.columnsByName[k] : k;
    const ZelDBColumnDef& column = def.columns[i];
    std::unique_ptr<ZelDBDataTypeBase> value(ZelDBNewColumnValue(column.token));
    // Right at the end when the names come in order; anywhere else the hint only costs a
    // search, as a plain insertion would.
    auto entry = row.m_columnMap.emplace_hint(
        row.m_columnMap.end(), std::piecewise_construct,
        std::forward_as_tuple(column.name, static_cast<std::size_t>(column.length)),
        std::forward_as_tuple(value.get()));
    if (entry->second != value.get()) {
      throw std::logic_error(std::string(def.className) + ": column " + column.name +
                             " is declared twice");
    }
    row.m_columnVec[i] = value.release();
  }

  if (!__atomic_load_n(def.statics.initialized, __ATOMIC_ACQUIRE)) {
    ZelDBClassLock lock(row);
    if (!__atomic_load_n(def.statics.initialized, __ATOMIC_RELAXED)) ZelDBFillStatics(row, def);
  }

  row.m_primaryKeyVec.reserve(static_cast<std::size_t>(def.keyCount));
  for (int i = 0; i < def.keyCount; ++i) row.m_primaryKeyVec.emplace_back(def.keys[i]);
  if (def.serialColumn) row.m_serialColumn = def.serialColumn;
}

ZELDB_SHARED int ZelDBSerialColNum(const std::vector<std::string>& columnNames,
                                   const std::string& serialColumn) {
  for (std::size_t i = 0; i < columnNames.size(); ++i) {
    if (columnNames[i] == serialColumn) return static_cast<int>(i);
  }
  return -1;
}

// Each key item as stored, then " = ?"; "AND " joins the terms directly after the "?".
ZELDB_SHARED std::string ZelDBPrimaryWhere(const std::vector<std::string>& keys) {
  std::string where;
  for (std::size_t i = 0; i < keys.size(); ++i) {
    if (i != 0) where += "AND ";
    where += keys[i];
    where += " = ?";
  }
  return where;
}

inline bool ZelDBSameNameIgnoringCase(const std::string& a, const std::string& b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    char x = a[i], y = b[i];
    if (x >= 'A' && x <= 'Z') x = static_cast<char>(x - 'A' + 'a');
    if (y >= 'A' && y <= 'Z') y = static_cast<char>(y - 'A' + 'a');
    if (x != y) return false;
  }
  return true;
}

// The column value that a key item names: the item without leading and trailing blanks and
// tabs, compared without regard to letter case. The lookup never adds to the map.
ZELDB_SHARED ZelDBDataTypeBase* ZelDBFindKeyColumn(const ZelDBRowBase& row,
                                                   const std::string& item) {
  const std::size_t first = item.find_first_not_of(" \t");
  const std::string name = first == std::string::npos
                               ? std::string()
                               : item.substr(first, item.find_last_not_of(" \t") - first + 1);
  auto exact = row.m_columnMap.find(name);
  if (exact != row.m_columnMap.end()) return exact->second;
  for (const auto& entry : row.m_columnMap) {
    if (ZelDBSameNameIgnoringCase(entry.first, name)) return entry.second;
  }
  throw std::logic_error("primary-key item \"" + item + "\" names no column");
}

ZELDB_SHARED std::vector<ZelDBDataTypeBase*> ZelDBPrimaryData(const ZelDBRowBase& row) {
  std::vector<ZelDBDataTypeBase*> data;
  data.reserve(row.m_primaryKeyVec.size());
  for (const std::string& item : row.m_primaryKeyVec) data.push_back(ZelDBFindKeyColumn(row, item));
  return data;
}

// Copies of a table's static texts and foreign-key map, handed out by its getters.
ZELDB_SHARED std::string ZelDBCopyText(const std::string& text) { return text; }
ZELDB_SHARED ZelDBForeignKeyMap ZelDBCopyForeignKeyMap(const ZelDBForeignKeyMap& map) {
  return map;
}

// The members that every typed row description declares; `Self` is the class's own name. Its
// six static members are stored by the platform.
#define ZELDB_TYPED_ROW(Self)                                                                     \
 public:                                                                                          \
  ~Self() override {}                                                                             \
  int getSerialColNum() override { return ZelDBSerialColNum(m_staticColumnVec, m_serialColumn); } \
  std::string getTableName() override { return ZelDBCopyText(m_name); }                           \
  std::string getPrimaryWhere() override { return ZelDBPrimaryWhere(m_primaryKeyVec); }           \
  std::vector<ZelDBDataTypeBase*> getPrimaryData() override { return ZelDBPrimaryData(*this); }   \
  std::string getStructDef() override { return ZelDBCopyText(structSchema); }                     \
  void setTableName(std::string name) override { m_name = std::move(name); }                      \
  const char* getColumnName_t2(const int& index) const override {                                 \
    return m_staticColumnVec[static_cast<std::size_t>(index)].c_str();                            \
  }                                                                                               \
  void pushColumnName(const char* name) override { m_staticColumnVec.emplace_back(name); }        \
  int getHeaderType() override { return m_type; }                                                 \
  virtual ZelDBForeignKeyMap getForeignKeyMap() {                                                 \
    return ZelDBCopyForeignKeyMap(m_foreignKeyMap);                                               \
  }                                                                                               \
                                                                                                  \
  static bool s_isInitialized;                                                                    \
  static int m_type;                                                                              \
  static std::string structSchema;                                                                \
  static std::vector<std::string> m_staticColumnVec;                                              \
  static ZelDBForeignKeyMap m_foreignKeyMap;                                                      \
  static std::string m_name;

// The statics of a typed row description class, for its table definition.
#define ZELDB_STATICS(Self)                                                               \
  ZelDBStatics {                                                                          \
    &Self::s_isInitialized, &Self::m_type, &Self::structSchema, &Self::m_staticColumnVec, \
        &Self::m_foreignKeyMap, &Self::m_name                                             \
  }

// ---------------------------------------------------------------------------------------------
// Table bindings

inline void DBtable::setExtIndicatorArray(void* indicators) {
  if (DBtable::b_newDBBase != 0) m_connObject->setExtIndicatorArray(indicators);
}

template <class Row>
ZelDBRowBase* ZelDBNewTypedRow() {
  return new Row;
}

// Steps of the binding constructor up to setOrderBy; the binding then calls its own
// dataBindClearFirstTime and ZelDBBindFinish.
ZELDB_SHARED void ZelDBBindBegin(DBtable& table, const ZelDBTableDef& def, const char*& revision,
                                 int* serialField, long long* serialField64) {
  table.m_bindMode = 1;
  table.m_selectList = def.selectList;
  revision = def.revision;
  table.m_keyColumn = def.keyColumn;
  table.m_serialField = serialField;
  table.m_serialField64 = serialField64;
  table.m_label = def.label;
  table.setOrderBy(def.orderBy);
}

// Hands on the indicators, builds the typed row description when asked to (a table without one
// passes no newTypedRow), and registers with the transaction under DBtable::DBCriticalSection. A
// failed registration is logged and swallowed; the binding stays usable without it.
ZELDB_SHARED void ZelDBBindFinish(DBtable& table, const ZelDBTableDef& def, void* indicators,
                                  ZelDBRowBase* (*newTypedRow)()) {
  table.setExtIndicatorArray(indicators);
  // Once stored, the typed row description belongs to the DBtable part, whose destructor
  // releases it also when this constructor fails further on.
  table.m_typedRow = DBtable::b_newDBBase == 1 && newTypedRow ? newTypedRow() : nullptr;

  FXCriticalSectionGuard section(DBtable::DBCriticalSection);
  if (table.m_tran != nullptr && table.m_bindMode != 2) {
    try {
      table.m_tran->addObject(&table);
    } catch (...) {
      // The table's own format (one %08x, the binding's address), never a literal here.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-nonliteral"
      log_error(def.header, def.line, def.failureFormat,
                static_cast<unsigned int>(reinterpret_cast<std::uintptr_t>(&table)));
#pragma GCC diagnostic pop
    }
  }
}

#endif  // DB_ZELDBTABLE_H
