// The revision check over every table of the library.
#ifndef DB_CHKREVTABLES_H
#define DB_CHKREVTABLES_H

// Builds each table's binding once, in a fixed order and without a transaction, and returns the
// sum of their revision checks (32-bit, wrapping). Exceptions of a binding leave it unchanged.
int dbChkRevTbl();

#endif  // DB_CHKREVTABLES_H
