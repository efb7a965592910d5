#include "CountingAllocator.h"

#include <atomic>
#include <cstdlib>
#include <cstring>
#include <new>

namespace {

thread_local bool t_counting = false;
thread_local long t_failAt = -1;
thread_local long t_allocations = 0;
thread_local long t_releases = 0;
std::atomic<int> g_fill{-1};

void* allocate(std::size_t size) {
  if (t_counting) {
    if (t_allocations == t_failAt) throw std::bad_alloc();
    ++t_allocations;
  }
  void* p = std::malloc(size ? size : 1);
  if (p == nullptr) throw std::bad_alloc();
  const int fill = g_fill.load(std::memory_order_relaxed);
  if (fill >= 0) std::memset(p, fill, size);
  return p;
}

void release(void* p) {
  if (p == nullptr) return;
  if (t_counting) ++t_releases;
  std::free(p);
}

}  // namespace

namespace countingAllocator {

void start(long failAt) {
  t_failAt = failAt;
  t_allocations = 0;
  t_releases = 0;
  t_counting = true;
}
void stop() { t_counting = false; }
void disarm() { t_failAt = -1; }
long allocations() { return t_allocations; }
long releases() { return t_releases; }
void fillWith(int byte) { g_fill.store(byte); }

}  // namespace countingAllocator

void* operator new(std::size_t size) { return allocate(size); }
void* operator new[](std::size_t size) { return allocate(size); }
void operator delete(void* p) noexcept { release(p); }
void operator delete[](void* p) noexcept { release(p); }
void operator delete(void* p, std::size_t) noexcept { release(p); }
void operator delete[](void* p, std::size_t) noexcept { release(p); }
