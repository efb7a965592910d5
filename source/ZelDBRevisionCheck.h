// One table's part of dbChkRevTbl (inside the library only).
#ifndef DB_ZELDBREVISIONCHECK_H
#define DB_ZELDBREVISIONCHECK_H

#include "dbplatform/DBtable.h"

// Deletes a binding on every path out of its revision check.
struct ZelDBOwnedTable {
  DBtable* table;
  ~ZelDBOwnedTable() { delete table; }
};

// Builds one binding without a transaction, asks it for its revision check and destroys it
// (also when the check throws).
template <class Table>
int ZelDBCheckRevision() {
  Table* table = new Table(nullptr);
  ZelDBOwnedTable owned{table};
  return table->chkRevision();
}

#endif  // DB_ZELDBREVISIONCHECK_H
