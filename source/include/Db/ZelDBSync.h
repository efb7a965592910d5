// The two kinds of lock that all tables share: counting semaphores (the row descriptions'
// class-wide lock) and the recursive critical section behind DBtable::DBCriticalSection.
#ifndef DB_ZELDBSYNC_H
#define DB_ZELDBSYNC_H

#include <cstdint>
#include <pthread.h>

#include <boost/interprocess/sync/interprocess_recursive_mutex.hpp>

#include "dbplatform/ZelSemaphoreH.h"

inline pthread_t GetCurrentThreadId() { return pthread_self(); }

// Owns its platform semaphore; held by pointer, never copied.
class ZelSemaphore {
 public:
  explicit ZelSemaphore(int initialCount) : m_handle(new ZelSemaphoreH(initialCount)) {}
  ~ZelSemaphore() {
    if (m_handle) delete m_handle;
  }
  ZelSemaphore(const ZelSemaphore&) = delete;
  ZelSemaphore& operator=(const ZelSemaphore&) = delete;

  void wait() { m_handle->wait(); }
  void release(int count) { m_handle->release(count); }

  ZelSemaphoreH* m_handle;
};

class ZelSimpleDBSem {
 public:
  explicit ZelSimpleDBSem(int initialCount) : m_sem(new ZelSemaphore(initialCount)) {}
  ~ZelSimpleDBSem() {
    if (m_sem) delete m_sem;
  }
  ZelSimpleDBSem(const ZelSimpleDBSem&) = delete;
  ZelSimpleDBSem& operator=(const ZelSimpleDBSem&) = delete;

  void wait() { m_sem->wait(); }
  // Always gives back exactly one unit: the class-wide lock is a mutex built from a semaphore.
  void release(int /*count*/) { m_sem->release(1); }

  ZelSemaphore* m_sem;
};

class FXLockableResource {
 public:
  void SetLockOwner() { m_lockOwner = static_cast<std::uint32_t>(GetCurrentThreadId()); }
  void ClearLockOwner() { m_lockOwner = 0; }

  // Low 32 bits of the thread that took the section last; 0 after every release (not counted).
  std::uint32_t m_lockOwner = 0;
};

class FXCriticalSection : public FXLockableResource {
 public:
  // A mutex error (recursion limit, damaged mutex) raises boost's lock_exception and records no
  // owner: the guarded step must never run without the section.
  void Lock() {
    m_mutex.lock();
    SetLockOwner();
  }
  void Unlock() {
    ClearLockOwner();
    m_mutex.unlock();
  }

  boost::interprocess::interprocess_recursive_mutex m_mutex;
};

// Holds a critical section for one scope, so it is released on every path out of it.
class FXCriticalSectionGuard {
 public:
  explicit FXCriticalSectionGuard(FXCriticalSection& section) : m_section(section) {
    m_section.Lock();
  }
  ~FXCriticalSectionGuard() { m_section.Unlock(); }
  FXCriticalSectionGuard(const FXCriticalSectionGuard&) = delete;
  FXCriticalSectionGuard& operator=(const FXCriticalSectionGuard&) = delete;

 private:
  FXCriticalSection& m_section;
};

#endif  // DB_ZELDBSYNC_H
