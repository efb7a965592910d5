// Instructions of one unit of work, against those of its allocation floor: the same allocations
// and releases, recorded from the work at build time and replayed as straight-line code with
// nothing else (Replays.h). Both run with the default allocator. Run under callgrind
// (tools/figures.py does):
//   valgrind --tool=callgrind --collect-atstart=no dbtbl_instructions WORK COUNT
// WORK is one of Works.h, or one of them prefixed with "floor:" for its replay; only the COUNT
// repeats are collected, after a first run that fills the static descriptions.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#else
#define CALLGRIND_START_INSTRUMENTATION
#define CALLGRIND_STOP_INSTRUMENTATION
#define CALLGRIND_TOGGLE_COLLECT
#endif

#include "Replays.h"
#include "Works.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: %s [floor:]WORK COUNT\n", argv[0]);
    return 2;
  }
  std::string name = argv[1];
  const bool floor = name.rfind("floor:", 0) == 0;
  if (floor) name = name.substr(6);
  const Work* work = workNamed(name);
  const Replay* replay = replayOf(name);
  const long count = std::atol(argv[2]);
  if (work == nullptr || replay == nullptr || count <= 0) {
    std::fprintf(stderr, "unknown work %s or count %s\n", argv[1], argv[2]);
    return 2;
  }
  void (*const run)() = floor ? replay->run : work->run;

  PreparedWork prepared(*work);
  const auto start = std::chrono::steady_clock::now();
  CALLGRIND_START_INSTRUMENTATION;
  CALLGRIND_TOGGLE_COLLECT;
  for (long i = 0; i < count; ++i) run();
  CALLGRIND_TOGGLE_COLLECT;
  CALLGRIND_STOP_INSTRUMENTATION;
  const double ns =
      std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - start).count();
  std::printf("%s%s: %ld allocations, %.1f ns each\n", floor ? "floor:" : "", name.c_str(),
              replay->allocations, ns / static_cast<double>(count));
  return 0;
}
