// Instructions of one unit of work, against those of its allocation floor: the same sequence of
// allocations and releases, recorded from the work itself and replayed with nothing else.
// Run under callgrind (tools/figures.py does):
//   valgrind --tool=callgrind --collect-atstart=no dbtbl_instructions WORK COUNT
// WORK is small, wide or check, or one of them prefixed with "floor:"; only the COUNT repeats
// of the work are collected. model-small, model-wide and model-check are the least of the same
// work that the data model asks for besides allocating: each typed row description's column
// values, column map and column vector, built and released, and nothing else.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#else
#define CALLGRIND_START_INSTRUMENTATION
#define CALLGRIND_STOP_INSTRUMENTATION
#define CALLGRIND_TOGGLE_COLLECT
#endif

#include "Db/Tbl/APP_AppCompat"
#include "Db/chkRevTables.h"
#include "dbplatform/StandIn.h"
#include "support/CountingAllocator.h"
#include "support/TableProbe.h"
#include ZELDB_WIDE_TABLE_HEADER

namespace {

using Work = void (*)();

void small() { delete new APP_AppCompat(nullptr); }
void wide() { delete new ZELDB_WIDE_TABLE(nullptr); }
void check() { dbChkRevTbl(); }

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

Work workNamed(const std::string& name) {
  if (name == "small") return &small;
  if (name == "wide") return &wide;
  if (name == "check") return &check;
  if (name == "model-small") return &modelSmall;
  if (name == "model-wide") return &modelWide;
  if (name == "model-check") return &modelCheck;
  return nullptr;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: %s [floor:][model-]small|wide|check COUNT\n", argv[0]);
    return 2;
  }
  std::string name = argv[1];
  const bool floor = name.rfind("floor:", 0) == 0;
  if (floor) name = name.substr(6);
  const Work work = workNamed(name);
  const long count = std::atol(argv[2]);
  if (work == nullptr || count <= 0) {
    std::fprintf(stderr, "unknown work %s or count %s\n", argv[1], argv[2]);
    return 2;
  }

  work();  // fills the static descriptions; the work measured is the warm one
  countingAllocator::startRecording();
  work();
  const std::vector<countingAllocator::Operation> operations = countingAllocator::stopRecording();
  std::vector<void*> slots(countingAllocator::slotsOf(operations));
  std::size_t allocations = 0;
  for (const countingAllocator::Operation& op : operations) allocations += !op.release;

  const auto start = std::chrono::steady_clock::now();
  CALLGRIND_START_INSTRUMENTATION;
  CALLGRIND_TOGGLE_COLLECT;
  for (long i = 0; i < count; ++i) {
    if (floor) {
      countingAllocator::replay(operations, slots);
    } else {
      work();
    }
  }
  CALLGRIND_TOGGLE_COLLECT;
  CALLGRIND_STOP_INSTRUMENTATION;
  const double ns =
      std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - start).count();
  std::printf("%s%s: %zu allocations, %.1f ns each\n", floor ? "floor:" : "", name.c_str(),
              allocations, ns / static_cast<double>(count));
  return 0;
}
