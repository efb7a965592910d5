// The units of work the benchmarks and the instruction counts measure, by name, so that the
// recording of their allocations (dbtbl_record), the measurements and the check of the
// recording all run the same code.
#ifndef BENCH_WORKS_H
#define BENCH_WORKS_H

#include <string>
#include <vector>

struct Work {
  const char* name;
  void (*run)();
  bool typedRows;  // the value of DBtable::b_newDBBase while it runs
};

// Every work: column-values, row-base, small, small-bare, wide, wide-bare, check, and
// model-small, model-wide and model-check (the least of small, wide and check that the data
// model asks for besides allocating: each typed row description's column values, column map
// and column vector, built and released, and nothing else). The -bare works bind without the
// typed row description.
const std::vector<Work>& works();
// The work of that name, or nullptr.
const Work* workNamed(const std::string& name);

// The classes of the small and of the wide table that small and wide bind.
const char* smallTableClass();
const char* wideTableClass();

// Makes a work ready to be measured for its lifetime: sets DBtable::b_newDBBase and runs the
// work once, so that the static descriptions it reads are filled; the measured work is the warm
// one. Puts b_newDBBase back to 1 at the end.
class PreparedWork {
 public:
  explicit PreparedWork(const Work& work);
  ~PreparedWork();
  PreparedWork(const PreparedWork&) = delete;
  PreparedWork& operator=(const PreparedWork&) = delete;
};

#endif  // BENCH_WORKS_H
