// Text constants shared by the database libraries. Each translation unit that includes this
// header holds its own copy.
#ifndef DB_DBCONSTANTS_H
#define DB_DBCONSTANTS_H

#include <iostream>
#include <string>

static const std::string vmFatalError = "**FatalError**";
// Operation types (a list of numbers) of the backup jobs of block-level replication.
static const std::string JMBackupOptypeListForBLR = "4, 14, 18, 30, 43, 59, 60, 65";

#endif  // DB_DBCONSTANTS_H
