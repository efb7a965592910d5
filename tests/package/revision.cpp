// A user that calls only the revision check: nothing of the access layer's own, so that a link
// with --as-needed gives the program no need of it but through the table library.
#include <cstdio>

#include "Db/chkRevTables.h"

int main() {
  std::printf("revision check over every table: %d\n", dbChkRevTbl());
  return 0;
}
