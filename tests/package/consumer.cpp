// A user of the installed library: binds one table with a transaction, checks that the binding
// registered with it and built its typed row description, and runs the revision check. Every
// revision check returns a hash of what the binding carries, so that what it prints (compared by
// the package check with what the catalogue gives, expected.py) shows a wrong library or header.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "Db/Tbl/APP_Client"
#include "Db/chkRevTables.h"
#include "dbplatform/StandIn.h"

namespace {

// The stand-in's count of revision checks before the first of the current run.
unsigned long g_checksBefore = 0;

// 32-bit FNV-1a over each field's bytes, each followed by 0 (1 for a null pointer), so that
// moving text from one field to the next changes the hash.
struct Fnv1a {
  std::uint32_t hash = 2166136261u;
  void add(const char* text) {
    for (const char* p = text; p != nullptr && *p != '\0'; ++p)
      byte(static_cast<unsigned char>(*p));
    byte(text == nullptr ? 1 : 0);
  }
  void add(const std::string& text) { add(text.c_str()); }
  void byte(unsigned char value) {
    hash ^= value;
    hash *= 16777619u;
  }
};

// The table's place in the run (the order counts), its names, revision stamp, the texts it
// handed its base, the width of its serial field and its typed row description's columns.
int bindingHash(const char* className, const char* revision, DBtable& table) {
  Fnv1a fnv;
  fnv.add(std::to_string(dbstandin::revisionChecks() - g_checksBefore));
  fnv.add(className);
  fnv.add(revision);
  fnv.add(table.m_tableName);
  fnv.add(table.m_label);
  fnv.add(table.m_selectList);
  fnv.add(table.m_keyColumn);
  fnv.add(table.m_orderBy);
  fnv.add(table.m_serialField != nullptr ? "i" : table.m_serialField64 != nullptr ? "b" : "");
  fnv.add(table.m_typedRow != nullptr ? std::to_string(table.m_typedRow->m_columnVec.size()) : "-");
  return static_cast<int>(fnv.hash);
}

}  // namespace

int main() {
  dbstandin::setRevisionCheck(&bindingHash);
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
    // Built from the installed header: a stale one shows here.
    g_checksBefore = dbstandin::revisionChecks();
    const int check = client.chkRevision();
    std::printf("APP_Client: label \"%s\", %zu columns, revision check %d\n", client.m_label,
                client.m_typedRow->m_columnVec.size(), check);
  }
  if (!tran.objects().empty()) {
    std::fprintf(stderr, "the binding did not leave its transaction\n");
    return 1;
  }
  g_checksBefore = dbstandin::revisionChecks();
  const int sum = dbChkRevTbl();
  std::printf("revision check over every table: sum %d, tables visited %lu\n", sum,
              dbstandin::revisionChecks() - g_checksBefore);
  return 0;
}
