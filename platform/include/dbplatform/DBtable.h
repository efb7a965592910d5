// The database access layer's table base, transaction and connection object (stand-in).
#ifndef DBPLATFORM_DBTABLE_H
#define DBPLATFORM_DBTABLE_H

#include <mutex>
#include <vector>

#include "Db/ZelDBSync.h"

class DBtable;
class ZelDBRowBase;

class ZelSimpleDBConnObject {
 public:
  // Remembers the indicator array that the next bind will use.
  void setExtIndicatorArray(void* indicators);

  void* m_extIndicators = nullptr;
  DBtable* m_table = nullptr;  // the table it belongs to
};

class DBtran {
 public:
  DBtran() = default;
  virtual ~DBtran() = default;
  DBtran(const DBtran&) = delete;
  DBtran& operator=(const DBtran&) = delete;

  // Registers a binding with this transaction.
  void addObject(DBtable* table);
  // Forgets a binding; a binding's destructor calls it.
  void removeObject(DBtable* table);
  std::vector<DBtable*> objects() const;

 private:
  mutable std::mutex m_mutex;
  std::vector<DBtable*> m_objects;
};

class DBtable {
 public:
  DBtable(const char* tableName, int options, DBtran* tran);
  // Releases the typed row description and leaves the transaction. An access layer may let a
  // table's destructor throw, so the bindings' destructors may throw too.
  virtual ~DBtable() noexcept(false);
  DBtable(const DBtable&) = delete;
  DBtable& operator=(const DBtable&) = delete;

  void setOrderBy(const char* orderBy);
  // Defined by the table library's framework headers (Db/ZelDBTable.h).
  inline void setExtIndicatorArray(void* indicators);

  // Read by every binding: non-zero forwards indicator arrays, 1 builds typed row descriptions.
  static unsigned char b_newDBBase;
  // Held while a binding registers with its transaction.
  static FXCriticalSection DBCriticalSection;

  // The fields that a binding fills or reads, in this order.
  const char* m_label = nullptr;
  int m_bindMode = 0;
  DBtran* m_tran = nullptr;
  const char* m_selectList = nullptr;
  int* m_serialField = nullptr;
  long long* m_serialField64 = nullptr;
  const char* m_keyColumn = nullptr;
  ZelSimpleDBConnObject* m_connObject = nullptr;
  ZelDBRowBase* m_typedRow = nullptr;

  // The stand-in's own state.
  const char* m_tableName = nullptr;
  int m_options = 0;
  const char* m_orderBy = nullptr;
  ZelSimpleDBConnObject m_conn;
};

#endif  // DBPLATFORM_DBTABLE_H
