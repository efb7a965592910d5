// A table's revision check (construct the binding without a transaction, check, destroy), for
// the tests that drive every table through the library's own code.
#ifndef TESTS_TABLEENTRY_H
#define TESTS_TABLEENTRY_H

#include <vector>

struct TableEntry {
  const char* className;
  int (*check)();
};

// Every table, in the revision check's fixed order (source/tbl/TableList.h).
const std::vector<TableEntry>& tableEntries();

#endif  // TESTS_TABLEENTRY_H
