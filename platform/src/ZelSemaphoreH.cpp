// The platform counting semaphore, over a POSIX semaphore.
#include "dbplatform/ZelSemaphoreH.h"

#include <cerrno>
#include <system_error>

#include "dbplatform/StandIn.h"

ZelSemaphoreH::ZelSemaphoreH(int initialCount) {
  // Entered before sem_init, so a throw from it leaves no semaphore to destroy and the live count
  // unchanged.
  dbstandin::enter(dbstandin::Call::SemaphoreCreate, [](dbstandin::Event&) {});
  if (initialCount < 0 || sem_init(&m_sem, 0, static_cast<unsigned int>(initialCount)) != 0) {
    throw std::system_error(initialCount < 0 ? EINVAL : errno, std::generic_category(),
                            "ZelSemaphoreH: bad initial count");
  }
  // Counted only after sem_init succeeds, matching the decrement in the destructor.
  dbstandin::countSemaphore(1);
}

ZelSemaphoreH::~ZelSemaphoreH() {
  sem_destroy(&m_sem);
  dbstandin::countSemaphore(-1);
}

int ZelSemaphoreH::wait() {
  m_waits.fetch_add(1, std::memory_order_relaxed);
  int rc;
  // Retries when a signal interrupts the wait; any other error gives -1.
  do {
    rc = sem_wait(&m_sem);
  } while (rc != 0 && errno == EINTR);
  return rc == 0 ? 0 : -1;
}

int ZelSemaphoreH::release(int count) {
  // Counts calls, not units; a negative count posts nothing, and a failing sem_post returns -1
  // after the posts already made.
  m_releases.fetch_add(1, std::memory_order_relaxed);
  if (count < 0) return -1;
  for (int i = 0; i < count; ++i) {
    if (sem_post(&m_sem) != 0) return -1;
  }
  return 0;
}

int ZelSemaphoreH::value() const {
  int v = 0;
  sem_getvalue(&m_sem, &v);
  return v;
}
