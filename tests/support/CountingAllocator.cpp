#include "CountingAllocator.h"

#include <cstdlib>
#include <new>

namespace {

thread_local bool t_counting = false;
thread_local long t_failAt = -1;
thread_local long t_allocations = 0;
thread_local long t_releases = 0;

void* allocate(std::size_t size) {
  if (t_counting) {
    if (t_allocations == t_failAt) throw std::bad_alloc();
    ++t_allocations;
  }
  if (void* p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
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
long allocations() { return t_allocations; }
long releases() { return t_releases; }

}  // namespace countingAllocator

void* operator new(std::size_t size) { return allocate(size); }
void* operator new[](std::size_t size) { return allocate(size); }
void operator delete(void* p) noexcept { release(p); }
void operator delete[](void* p) noexcept { release(p); }
void operator delete(void* p, std::size_t) noexcept { release(p); }
void operator delete[](void* p, std::size_t) noexcept { release(p); }
