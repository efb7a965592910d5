#include "StandInTest.h"

#include <thread>

void resetStatics(const ZelDBTableDef& def) {
  if (def.statics.initialized == nullptr) return;  // a table without a typed row description
  *def.statics.initialized = false;
  *def.statics.type = 0;
  // Fresh objects, so that their memory goes now and not during the next fill.
  std::string().swap(*def.statics.structSchema);
  std::vector<std::string>().swap(*def.statics.columnNames);
  ZelDBForeignKeyMap().swap(*def.statics.foreignKeyMap);
  std::string().swap(*def.statics.name);
}

std::vector<dbstandin::Call> callsOf(const std::vector<dbstandin::Event>& events) {
  std::vector<dbstandin::Call> calls;
  for (const dbstandin::Event& e : events) calls.push_back(e.call);
  return calls;
}

int classLockValue() { return ZelDBRowBase::s_semColumnVec->m_sem->m_handle->value(); }

long classLockWaits() { return ZelDBRowBase::s_semColumnVec->m_sem->m_handle->waitCount(); }

bool sectionIsFree() {
  bool free = false;
  std::thread([&] {
    if (DBtable::DBCriticalSection.m_mutex.try_lock()) {
      DBtable::DBCriticalSection.m_mutex.unlock();
      free = true;
    }
  }).join();
  return free;
}
