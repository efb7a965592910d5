/*
 * Expands the table list twice: first to declare each table's check, then to list every name with
 * its check in list order.
 */
#include "TableEntry.h"

namespace ZelDBRevision {
#define ZELDB_TABLE(T) int T();
#include "tbl/TableList.h"
#undef ZELDB_TABLE
}  // namespace ZelDBRevision

const std::vector<TableEntry>& tableEntries() {
  static const std::vector<TableEntry> entries = {
#define ZELDB_TABLE(T) {#T, &ZelDBRevision::T},
#include "tbl/TableList.h"
#undef ZELDB_TABLE
  };
  return entries;
}
