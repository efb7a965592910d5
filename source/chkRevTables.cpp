// The revision check over every table of the library, in its fixed order (tbl/TableList.h).
#include <cstdint>

#include "Db/DBConstants.h"
#include "Db/chkRevTables.h"

namespace ZelDBRevision {
#define ZELDB_TABLE(T) int T();
#include "tbl/TableList.h"
#undef ZELDB_TABLE
}  // namespace ZelDBRevision

namespace {

using Check = int (*)();

// Ends with nullptr, so that the list holds something even without tables.
const Check kTables[] = {
#define ZELDB_TABLE(T) &ZelDBRevision::T,
#include "tbl/TableList.h"
#undef ZELDB_TABLE
    nullptr};

}  // namespace

// The 32-bit sum of every table's revision check; it wraps modulo 2^32.
int dbChkRevTbl() {
  std::uint32_t sum = 0;
  for (const Check* check = kTables; *check != nullptr; ++check) {
    sum += static_cast<std::uint32_t>((*check)());
  }
  return static_cast<int>(sum);
}
