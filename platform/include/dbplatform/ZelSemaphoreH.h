// Platform counting semaphore (stand-in over a POSIX semaphore).
#ifndef DBPLATFORM_ZELSEMAPHOREH_H
#define DBPLATFORM_ZELSEMAPHOREH_H

#include <atomic>
#include <semaphore.h>

class ZelSemaphoreH {
 public:
  // Throws std::system_error when the count is out of range for the platform.
  explicit ZelSemaphoreH(int initialCount);
  ~ZelSemaphoreH();
  ZelSemaphoreH(const ZelSemaphoreH&) = delete;
  ZelSemaphoreH& operator=(const ZelSemaphoreH&) = delete;

  // Takes one unit, waiting while there is none; 0 on success, -1 on error.
  int wait();
  // Gives back `count` units; 0 on success, -1 on error (count < 0 or overflow).
  int release(int count);

  // For tests: the units available now, and how often wait and release were called.
  int value() const;
  long waitCount() const { return m_waits.load(std::memory_order_relaxed); }
  long releaseCount() const { return m_releases.load(std::memory_order_relaxed); }

 private:
  mutable sem_t m_sem;
  std::atomic<long> m_waits{0};
  std::atomic<long> m_releases{0};
};

#endif  // DBPLATFORM_ZELSEMAPHOREH_H
