#include "Works.h"

#include <map>
#include <memory>
#include <string>
#include <tuple>

#include "Db/Tbl/APP_AppCompat"
#include "Db/chkRevTables.h"
#include "support/TableProbe.h"
#include ZELDB_WIDE_TABLE_HEADER  // the catalogue's widest table (bench/CMakeLists.txt)

#define ZELDB_STRING(x) ZELDB_STRING_(x)
#define ZELDB_STRING_(x) #x

namespace {

// Keeps the compiler from leaving out an object the work builds and releases unused.
template <class T>
T* escape(T* p) {
  asm volatile("" : : "g"(p) : "memory");
  return p;
}

void columnValues() {
  std::unique_ptr<ZelDBDataTypeBase> i(escape(new ZelDB_int)), l(escape(new ZelDB_int64)),
      f(escape(new ZelDB_float)), t(escape(new ZelDB_datetime)), s(escape(new ZelDB_string));
}

// A row base with no columns: its own semaphore chain.
class EmptyRow : public ZelDBRowBase {
 public:
  int getSerialColNum() override { return -1; }
  std::string getTableName() override { return {}; }
  std::string getPrimaryWhere() override { return {}; }
  std::vector<ZelDBDataTypeBase*> getPrimaryData() override { return {}; }
  void setTableName(std::string) override {}
  const char* getColumnName_t2(const int&) const override { return ""; }
  void pushColumnName(const char*) override {}
};

void rowBase() { delete escape(new EmptyRow); }
void small() { delete escape(new APP_AppCompat(nullptr)); }
void wide() { delete escape(new ZELDB_WIDE_TABLE(nullptr)); }
void check() { dbChkRevTbl(); }  // a call into the library: never left out

// The columns of one typed row description as the data model holds them: a value per column,
// the map by name (built in name order, each name at its end) and the vector by position.
void columnModel(const ZelDBTableDef& def) {
  std::vector<ZelDBDataTypeBase*> values(static_cast<std::size_t>(def.columnCount), nullptr);
  std::map<std::string, ZelDBDataTypeBase*> byName;
  for (int k = 0; k < def.columnCount; ++k) {
    const int i = def.columnsByName != nullptr ? def.columnsByName[k] : k;
    const ZelDBColumnDef& column = def.columns[i];
    ZelDBDataTypeBase* value = ZelDBNewColumnValue(column.token);
    byName.emplace_hint(byName.end(), std::piecewise_construct,
                        std::forward_as_tuple(column.name, static_cast<std::size_t>(column.length)),
                        std::forward_as_tuple(value));
    values[static_cast<std::size_t>(i)] = value;
  }
  for (ZelDBDataTypeBase* value : values) delete value;
}

void modelSmall() { columnModel(ZelDBTbl::APP_AppCompat); }
void modelWide() { columnModel(ZelDBTbl::ZELDB_WIDE_TABLE); }
void modelCheck() {
  for (const TableProbe& probe : tableProbes()) {
    if (probe.def->statics.initialized != nullptr) columnModel(*probe.def);
  }
}

}  // namespace

const std::vector<Work>& works() {
  static const std::vector<Work> all = {
      {"column-values", &columnValues, true}, {"row-base", &rowBase, true},
      {"small", &small, true},                {"small-bare", &small, false},
      {"wide", &wide, true},                  {"wide-bare", &wide, false},
      {"check", &check, true},                {"model-small", &modelSmall, true},
      {"model-wide", &modelWide, true},       {"model-check", &modelCheck, true},
  };
  return all;
}

const Work* workNamed(const std::string& name) {
  for (const Work& work : works()) {
    if (name == work.name) return &work;
  }
  return nullptr;
}

const char* smallTableClass() { return "APP_AppCompat"; }
const char* wideTableClass() { return ZELDB_STRING(ZELDB_WIDE_TABLE); }

PreparedWork::PreparedWork(const Work& work) {
  DBtable::b_newDBBase = work.typedRows ? 1 : 0;
  work.run();
}

PreparedWork::~PreparedWork() { DBtable::b_newDBBase = 1; }
