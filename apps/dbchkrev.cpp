// Runs the revision check over every table of the library and prints its sum and the number
// of tables it visited.
#include <cstdio>
#include <exception>

#include "Db/chkRevTables.h"
#include "dbplatform/StandIn.h"

int main() {
  try {
    const unsigned long before = dbstandin::revisionChecks();
    const int sum = dbChkRevTbl();
    const unsigned long visited = dbstandin::revisionChecks() - before;
    std::printf("revision check: sum %d, tables visited %lu\n", sum, visited);
    return 0;
  } catch (const std::exception& e) {
    std::fprintf(stderr, "revision check failed: %s\n", e.what());
  } catch (...) {
    std::fprintf(stderr, "revision check failed with an unknown exception\n");
  }
  return 1;
}
