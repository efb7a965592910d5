// Costs of the framework and the tables: column values and row bases, bindings of a small and
// of the widest table with and without their typed row description, and the revision check.
// Allocations are counted (tests/support/CountingAllocator.cpp) and reported per iteration.
// Each binding and the revision check also have a floor: the same sequence of allocations and
// releases, recorded from the work itself and replayed with nothing else.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <new>
#include <vector>

#include "Db/Tbl/APP_AppCompat"
#include "Db/chkRevTables.h"
#include ZELDB_WIDE_TABLE_HEADER  // the catalogue's widest table (bench/CMakeLists.txt)
#include "dbplatform/StandIn.h"
#include "support/CountingAllocator.h"

namespace {

// Reports the allocations made per iteration of the timed loop.
class AllocationCounter {
 public:
  explicit AllocationCounter(benchmark::State& state) : m_state(state) {
    countingAllocator::start();
  }
  ~AllocationCounter() {
    countingAllocator::stop();
    m_state.counters["allocs"] = benchmark::Counter(
        static_cast<double>(countingAllocator::allocations()), benchmark::Counter::kAvgIterations);
  }

 private:
  benchmark::State& m_state;
};

void ColumnValues(benchmark::State& state) {
  AllocationCounter count(state);
  for (auto _ : state) {
    std::unique_ptr<ZelDBDataTypeBase> i(new ZelDB_int), l(new ZelDB_int64), f(new ZelDB_float),
        t(new ZelDB_datetime), s(new ZelDB_string);
    benchmark::DoNotOptimize(i.get());
  }
}
BENCHMARK(ColumnValues);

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

void RowBase(benchmark::State& state) {
  AllocationCounter count(state);
  for (auto _ : state) {
    std::unique_ptr<ZelDBRowBase> row(new EmptyRow);
    benchmark::DoNotOptimize(row.get());
  }
}
BENCHMARK(RowBase);

// Arg: the value of DBtable::b_newDBBase (1 builds the typed row description).
template <class Table>
void Binding(benchmark::State& state) {
  DBtable::b_newDBBase = static_cast<unsigned char>(state.range(0));
  delete new Table(nullptr);  // the static description is filled outside the loop
  {
    AllocationCounter count(state);
    for (auto _ : state) {
      std::unique_ptr<DBtable> b(new Table(nullptr));
      benchmark::DoNotOptimize(b.get());
    }
  }
  DBtable::b_newDBBase = 1;
}
// Expands the table's name before the benchmark's name is made of it.
#define ZELDB_BENCHMARK_TEMPLATE(function, table) BENCHMARK_TEMPLATE(function, table)

BENCHMARK_TEMPLATE(Binding, APP_AppCompat)->Arg(1)->Arg(0);
ZELDB_BENCHMARK_TEMPLATE(Binding, ZELDB_WIDE_TABLE)->Arg(1)->Arg(0);

void RevisionCheckLaterCalls(benchmark::State& state) {
  dbChkRevTbl();
  AllocationCounter count(state);
  for (auto _ : state) benchmark::DoNotOptimize(dbChkRevTbl());
}
BENCHMARK(RevisionCheckLaterCalls);

// Replays the allocations and releases that one run of `work` makes, recorded once.
template <class Work>
void Floor(benchmark::State& state, Work work) {
  work();  // fills the static descriptions
  countingAllocator::startRecording();
  work();
  const std::vector<countingAllocator::Operation> operations = countingAllocator::stopRecording();
  std::vector<void*> slots(countingAllocator::slotsOf(operations));
  AllocationCounter count(state);
  for (auto _ : state) countingAllocator::replay(operations, slots);
}

template <class Table>
void BindingFloor(benchmark::State& state) {
  Floor(state, [] { delete new Table(nullptr); });
}
BENCHMARK_TEMPLATE(BindingFloor, APP_AppCompat);
ZELDB_BENCHMARK_TEMPLATE(BindingFloor, ZELDB_WIDE_TABLE);

void RevisionCheckFloor(benchmark::State& state) {
  Floor(state, [] { dbChkRevTbl(); });
}
BENCHMARK(RevisionCheckFloor);

}  // namespace

// The first call in a process fills every table's static description; run it once, in a
// process of its own (this one), before the other benchmarks.
int main(int argc, char** argv) {
  countingAllocator::start();
  const auto start = std::chrono::steady_clock::now();
  const int sum = dbChkRevTbl();
  const auto took = std::chrono::steady_clock::now() - start;
  countingAllocator::stop();
  std::printf("dbChkRevTbl first call in the process: %.3f ms, %ld allocations (sum %d)\n",
              std::chrono::duration<double, std::milli>(took).count(),
              countingAllocator::allocations(), sum);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
