// A user of the installed library: binds one table with a transaction, checks that the binding
// registered with it and built its typed row description, and runs the revision check.
#include <algorithm>
#include <cstdio>
#include <vector>

#include "Db/Tbl/APP_Client"
#include "Db/chkRevTables.h"

int main() {
  DBtran tran;
  {
    APP_Client client(&tran);
    const std::vector<DBtable*> registered = tran.objects();
    if (std::find(registered.begin(), registered.end(), &client) == registered.end()) {
      std::fprintf(stderr, "the binding did not register with its transaction\n");
      return 1;
    }
    if (client.m_typedRow == nullptr || client.m_typedRow->getTableName() != "APP_Client") {
      std::fprintf(stderr, "the binding has no typed row description of APP_Client\n");
      return 1;
    }
  }
  if (!tran.objects().empty()) {
    std::fprintf(stderr, "the binding did not leave its transaction\n");
    return 1;
  }
  std::printf("binding registered; revision check: sum %d\n", dbChkRevTbl());
  return 0;
}
