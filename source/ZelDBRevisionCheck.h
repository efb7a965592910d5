// One table's part of dbChkRevTbl (inside the library only).
#ifndef DB_ZELDBREVISIONCHECK_H
#define DB_ZELDBREVISIONCHECK_H

#include "dbplatform/DBtable.h"

// Builds one binding without a transaction, asks it for its revision check and deletes it (also
// when the check throws). An exception of any of the three leaves; the access layer may let a
// binding's destructor throw, and the delete-expression releases the storage all the same.
template <class Table>
int ZelDBCheckRevision() {
  Table* table = new Table(nullptr);
  int revision = 0;
  try {
    revision = table->chkRevision();
  } catch (...) {
    try {
      delete table;
    } catch (...) {
      // The check's exception was first: it leaves, and the destructor's is dropped.
    }
    throw;
  }
  delete table;
  return revision;
}

#endif  // DB_ZELDBREVISIONCHECK_H
