#include "CountingAllocator.h"

#include <atomic>
#include <cstdlib>
#include <cstring>
#include <new>
#include <unordered_map>

namespace {

thread_local bool t_counting = false;
thread_local long t_failAt = -1;
thread_local long t_allocations = 0;
thread_local long t_releases = 0;
std::atomic<int> g_fill{-1};

// The recording: the sequence, and the slot of every allocation not yet released. The
// recorder's own allocations are not recorded.
struct Recording {
  std::vector<countingAllocator::Operation> operations;
  std::unordered_map<void*, std::size_t> live;
  std::size_t next = 0;
};
thread_local Recording* t_recording = nullptr;
thread_local bool t_inRecorder = false;

using countingAllocator::Call;

void recordAllocation(Call call, void* p, std::size_t size) {
  if (t_recording == nullptr || t_inRecorder) return;
  t_inRecorder = true;
  const std::size_t slot = t_recording->next++;
  t_recording->live[p] = slot;
  t_recording->operations.push_back({call, size, slot});
  t_inRecorder = false;
}

void recordRelease(Call call, void* p, std::size_t size) {
  if (t_recording == nullptr || t_inRecorder) return;
  t_inRecorder = true;
  auto it = t_recording->live.find(p);
  if (it != t_recording->live.end()) {
    t_recording->operations.push_back({call, size, it->second});
    t_recording->live.erase(it);
  }
  t_inRecorder = false;
}

void* allocate(Call call, std::size_t size) {
  if (t_counting) {
    if (t_allocations == t_failAt) throw std::bad_alloc();
    ++t_allocations;
  }
  void* p = std::malloc(size ? size : 1);
  if (p == nullptr) throw std::bad_alloc();
  const int fill = g_fill.load(std::memory_order_relaxed);
  if (fill >= 0) std::memset(p, fill, size);
  if (t_recording) recordAllocation(call, p, size);
  return p;
}

void release(Call call, void* p, std::size_t size = 0) {
  if (p == nullptr) return;
  if (t_counting) ++t_releases;
  if (t_recording) recordRelease(call, p, size);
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

void startRecording() {
  delete t_recording;
  t_recording = nullptr;
  Recording* recording = new Recording;
  t_recording = recording;
}

std::vector<Operation> stopRecording() {
  Recording* recording = t_recording;
  t_recording = nullptr;
  std::vector<Operation> operations;
  if (recording != nullptr) operations.swap(recording->operations);
  delete recording;
  return operations;
}

}  // namespace countingAllocator

void* operator new(std::size_t size) { return allocate(Call::allocate, size); }
void* operator new[](std::size_t size) { return allocate(Call::allocateArray, size); }
void operator delete(void* p) noexcept { release(Call::release, p); }
void operator delete[](void* p) noexcept { release(Call::releaseArray, p); }
void operator delete(void* p, std::size_t size) noexcept { release(Call::releaseSized, p, size); }
void operator delete[](void* p, std::size_t size) noexcept {
  release(Call::releaseArraySized, p, size);
}
