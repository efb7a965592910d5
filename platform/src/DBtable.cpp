// The stand-in of the access layer's table base, transaction and connection object.
#include "dbplatform/DBtable.h"

#include <algorithm>

#include "Db/ZelDBRowBase.h"
#include "dbplatform/StandIn.h"

// Starts at 1, so bindings forward indicator arrays and build typed row descriptions unless a
// caller sets it otherwise.
unsigned char DBtable::b_newDBBase = 1;
FXCriticalSection DBtable::DBCriticalSection;

void ZelSimpleDBConnObject::setExtIndicatorArray(void* indicators) {
  dbstandin::enter(dbstandin::Call::SetExtIndicatorArray, m_table, [&](dbstandin::Event& e) {
    e.object = this;
    e.pointer = indicators;
  });
  // Set only after enter returns, so a call made to fail leaves the previous array in place.
  m_extIndicators = indicators;
}

void DBtran::addObject(DBtable* table) {
  dbstandin::enter(dbstandin::Call::AddObject, table, [&](dbstandin::Event& e) {
    e.object = this;
    e.pointer = table;
  });
  // The fault hook runs before the lock, so an injected throw neither registers the table nor
  // leaves the mutex held.
  std::lock_guard<std::mutex> lock(m_mutex);
  m_objects.push_back(table);
}

void DBtran::removeObject(DBtable* table) {
  std::lock_guard<std::mutex> lock(m_mutex);
  // Drops every entry for the table; a table never added is a no-op.
  m_objects.erase(std::remove(m_objects.begin(), m_objects.end(), table), m_objects.end());
}

std::vector<DBtable*> DBtran::objects() const {
  std::lock_guard<std::mutex> lock(m_mutex);
  return m_objects;
}

DBtable::DBtable(const char* tableName, int options, DBtran* tran)
    : m_tran(tran != nullptr ? tran : dbstandin::defaultTransaction()),
      m_connObject(&m_conn),
      m_tableName(tableName),
      m_options(options) {
  m_conn.m_table = this;
  // Counted only after enter returns: when the call is made to fail the constructor throws, no
  // destructor runs, and the live count stays balanced.
  dbstandin::enter(dbstandin::Call::DBtableCreate, this, [&](dbstandin::Event& e) {
    e.object = this;
    e.text = tableName ? tableName : "";
    e.pointer = tran;
    e.number = options;
  });
  dbstandin::countTable(1);
}

DBtable::~DBtable() noexcept(false) {
  dbstandin::countTable(-1);
  delete m_typedRow;
  m_typedRow = nullptr;
  // A null transaction, the default when none is set, is skipped.
  if (m_tran) m_tran->removeObject(this);
}

void DBtable::setOrderBy(const char* orderBy) {
  dbstandin::enter(dbstandin::Call::SetOrderBy, this, [&](dbstandin::Event& e) {
    e.object = this;
    e.text = orderBy ? orderBy : "";
    e.pointer = orderBy;
  });
  // Keeps the caller's pointer, not a copy of the text.
  m_orderBy = orderBy;
}
