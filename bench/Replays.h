// The allocation floor of each work: the allocations and releases one warm run of it makes,
// recorded from the work at build time (dbtbl_record writes Replays.cpp) and replayed as
// straight-line code, with the default allocator and no loop or bookkeeping of its own.
#ifndef BENCH_REPLAYS_H
#define BENCH_REPLAYS_H

#include <string>

struct Replay {
  const char* work;
  void (*run)();     // makes exactly the recorded allocations and releases, and nothing else
  long allocations;  // made by one warm run of the work
  long operations;   // allocations and releases
};

// The replay of the work of that name, or nullptr.
const Replay* replayOf(const std::string& work);

// The allocations of dbChkRevTbl's first call in a process, which fills every static description.
extern const long firstCheckAllocations;

#endif  // BENCH_REPLAYS_H
