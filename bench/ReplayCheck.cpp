// Checks that each work's replay makes exactly the allocations and releases of the work itself
// (same operators, sizes and order, each release of the same allocation), as this process
// records them afresh, and that the replay's counts are the work's.
#include <cstdio>
#include <vector>

#include "Db/chkRevTables.h"
#include "Replays.h"
#include "Works.h"
#include "support/CountingAllocator.h"

namespace {

using countingAllocator::Operation;

template <class Run>
std::vector<Operation> recordingOf(Run run) {
  countingAllocator::startRecording();
  run();
  return countingAllocator::stopRecording();
}

// The first difference between the two sequences, or nothing; true when they are equal.
bool same(const char* work, const std::vector<Operation>& expected,
          const std::vector<Operation>& replayed) {
  for (std::size_t i = 0; i < expected.size() && i < replayed.size(); ++i) {
    const Operation& e = expected[i];
    const Operation& r = replayed[i];
    if (!(e == r)) {
      std::fprintf(stderr,
                   "%s: operation %zu of %zu differs: the work makes call %d of %zu bytes "
                   "(allocation %zu), the replay call %d of %zu bytes (allocation %zu)\n",
                   work, i, expected.size(), static_cast<int>(e.call), e.size, e.slot,
                   static_cast<int>(r.call), r.size, r.slot);
      return false;
    }
  }
  if (expected.size() != replayed.size()) {
    std::fprintf(stderr, "%s: the work makes %zu operations, the replay %zu\n", work,
                 expected.size(), replayed.size());
    return false;
  }
  return true;
}

}  // namespace

int main() {
  int failures = 0;
  countingAllocator::start();
  dbChkRevTbl();  // the first call in this process
  countingAllocator::stop();
  if (countingAllocator::allocations() != firstCheckAllocations) {
    std::fprintf(stderr, "check: the first call makes %ld allocations, the recording says %ld\n",
                 countingAllocator::allocations(), firstCheckAllocations);
    ++failures;
  }
  for (const Work& work : works()) {
    const Replay* replay = replayOf(work.name);
    if (replay == nullptr) {
      std::fprintf(stderr, "%s: no replay\n", work.name);
      ++failures;
      continue;
    }
    PreparedWork prepared(work);
    const std::vector<Operation> expected = recordingOf(work.run);
    const std::vector<Operation> replayed = recordingOf(replay->run);
    long allocations = 0;
    for (const Operation& op : expected) allocations += !op.isRelease();
    if (!same(work.name, expected, replayed)) {
      ++failures;
    } else if (replay->allocations != allocations ||
               replay->operations != static_cast<long>(expected.size())) {
      std::fprintf(stderr, "%s: the work makes %ld allocations in %zu operations, the replay "
                   "says %ld in %ld\n", work.name, allocations, expected.size(),
                   replay->allocations, replay->operations);
      ++failures;
    } else if (expected.empty()) {
      std::fprintf(stderr, "%s: the work makes no allocation: there is no floor to check\n",
                   work.name);
      ++failures;
    } else {
      std::printf("%s: %ld allocations, %zu operations, replayed exactly\n", work.name,
                  allocations, expected.size());
    }
  }
  return failures == 0 ? 0 : 1;
}
