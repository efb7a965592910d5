// Costs of the framework and the tables: column values and row bases, bindings of a small and
// of the widest table with and without their typed row description, and the revision check.
// Each binding and the revision check also have a floor: the same allocations and releases,
// recorded from the work at build time and replayed with nothing else (Replays.h). Everything
// runs with the default allocator; the allocations reported per iteration are those recorded.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "Db/chkRevTables.h"
#include "Replays.h"
#include "Works.h"

namespace {

const Replay& replayOfWork(const char* work) {
  const Replay* replay = replayOf(work);
  if (replay == nullptr) {
    std::fprintf(stderr, "no replay of the work %s\n", work);
    std::exit(1);
  }
  return *replay;
}

// The benchmark `name` runs `work` (its replay when `floor` is set), warm.
void add(const std::string& name, const char* work, bool floor = false) {
  const Work* w = workNamed(work);
  const Replay& replay = replayOfWork(work);
  if (w == nullptr) {
    std::fprintf(stderr, "no work %s\n", work);
    std::exit(1);
  }
  benchmark::RegisterBenchmark(name.c_str(), [w, &replay, floor](benchmark::State& state) {
    PreparedWork prepared(*w);
    void (*const run)() = floor ? replay.run : w->run;
    for (auto _ : state) run();
    state.counters["allocs"] = static_cast<double>(replay.allocations);
  });
}

}  // namespace

// The first call in a process fills every table's static description; run it once, in a
// process of its own (this one), before the other benchmarks.
int main(int argc, char** argv) {
  const auto start = std::chrono::steady_clock::now();
  const int sum = dbChkRevTbl();
  const auto took = std::chrono::steady_clock::now() - start;
  std::printf("dbChkRevTbl first call in the process: %.3f ms, %ld allocations (sum %d)\n",
              std::chrono::duration<double, std::milli>(took).count(), firstCheckAllocations, sum);

  const std::string small = smallTableClass(), wide = wideTableClass();
  add("ColumnValues", "column-values");
  add("RowBase", "row-base");
  add("Binding<" + small + ">/1", "small");
  add("Binding<" + small + ">/0", "small-bare");
  add("Binding<" + wide + ">/1", "wide");
  add("Binding<" + wide + ">/0", "wide-bare");
  add("RevisionCheckLaterCalls", "check");
  add("BindingFloor<" + small + ">", "small", true);
  add("BindingFloor<" + wide + ">", "wide", true);
  add("RevisionCheckFloor", "check", true);

  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
