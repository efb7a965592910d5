#include "CountingAllocator.h"

#include <unistd.h>

#include <atomic>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>
#include <unordered_map>

#ifdef ZELDB_ASAN
#include <sanitizer/asan_interface.h>
#endif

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

// What every block carries in front of the caller's memory: how it was made. Its size keeps the
// caller's memory at the alignment that operator new promises.
struct alignas(__STDCPP_DEFAULT_NEW_ALIGNMENT__) Header {
  std::uint32_t magic;
  Call form;         // allocate or allocateArray
  std::size_t size;  // the size asked for
};
static_assert(sizeof(Header) == __STDCPP_DEFAULT_NEW_ALIGNMENT__, "the header keeps the alignment");
constexpr std::uint32_t kMagic = 0x5a454c42;  // cleared on release

// Under AddressSanitizer the header stays poisoned while the block lives, so that a write just
// before the caller's memory is still reported as the overflow it is.
void hide(Header* h) {
#ifdef ZELDB_ASAN
  ASAN_POISON_MEMORY_REGION(h, sizeof(Header));
#else
  (void)h;
#endif
}
void show(Header* h) {
#ifdef ZELDB_ASAN
  ASAN_UNPOISON_MEMORY_REGION(h, sizeof(Header));
#else
  (void)h;
#endif
}

const char* operatorName(Call call) {
  switch (call) {
    case Call::allocate:
      return "operator new";
    case Call::allocateArray:
      return "operator new[]";
    case Call::release:
    case Call::releaseSized:
      return "operator delete";
    case Call::releaseArray:
    case Call::releaseArraySized:
      return "operator delete[]";
  }
  return "?";
}

bool isSized(Call call) { return call == Call::releaseSized || call == Call::releaseArraySized; }
bool isArray(Call call) {
  return call == Call::allocateArray || call == Call::releaseArray ||
         call == Call::releaseArraySized;
}

// One line on stderr, then abort: a release in the wrong form is undefined behaviour, and a
// test must not go on as if it were fine. Nothing here allocates.
[[noreturn]] void misreleased(Call call, void* p, std::size_t size, const Header* h) {
  char asked[48];
  if (isSized(call)) {
    std::snprintf(asked, sizeof(asked), "%s(void*, %zu)", operatorName(call), size);
  } else {
    std::snprintf(asked, sizeof(asked), "%s(void*)", operatorName(call));
  }
  char line[160];
  if (h != nullptr) {
    std::snprintf(line, sizeof(line), "counting allocator: %s on a block made by %s(%zu)\n", asked,
                  operatorName(h->form), h->size);
  } else {
    std::snprintf(line, sizeof(line),
                  "counting allocator: %s on %p, which is no block of this allocator (not made by "
                  "it, or released already)\n",
                  asked, p);
  }
  const ssize_t written = ::write(STDERR_FILENO, line, std::strlen(line));
  (void)written;
  std::abort();
}

// The header of a block this allocator made and has not released, or null. Before a pointer
// from elsewhere lies whatever was there (malloc's bookkeeping, a red zone): it is read once,
// just before the program ends.
Header* headerOf(void* p) {
  Header* h = static_cast<Header*>(p) - 1;
  show(h);
  return h->magic == kMagic ? h : nullptr;
}

void* allocate(Call call, std::size_t size) {
  if (t_counting) {
    if (t_allocations == t_failAt) throw std::bad_alloc();
    ++t_allocations;
  }
  if (size > static_cast<std::size_t>(-1) - sizeof(Header)) throw std::bad_alloc();
  Header* h = static_cast<Header*>(std::malloc(sizeof(Header) + size));
  if (h == nullptr) throw std::bad_alloc();
  h->magic = kMagic;
  h->form = call;
  h->size = size;
  hide(h);
  void* p = h + 1;
  const int fill = g_fill.load(std::memory_order_relaxed);
  if (fill >= 0) std::memset(p, fill, size);
  if (t_recording) recordAllocation(call, p, size);
  return p;
}

void release(Call call, void* p, std::size_t size = 0) {
  if (p == nullptr) return;
  Header* h = headerOf(p);
  if (h == nullptr) misreleased(call, p, size, nullptr);
  if (isArray(call) != isArray(h->form) || (isSized(call) && size != h->size)) {
    misreleased(call, p, size, h);
  }
  h->magic = 0;
  if (t_counting) ++t_releases;
  if (t_recording) recordRelease(call, p, size);
  std::free(h);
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
// The C++ library's nothrow forms would come here by themselves, but a sanitizer's runtime
// defines its own, which neither count nor carry the header, and a nothrow block may be released
// by a plain delete (std::get_temporary_buffer's are).
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
  try {
    return allocate(Call::allocate, size);
  } catch (const std::bad_alloc&) {
    return nullptr;
  }
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
  try {
    return allocate(Call::allocateArray, size);
  } catch (const std::bad_alloc&) {
    return nullptr;
  }
}
void operator delete(void* p, const std::nothrow_t&) noexcept { release(Call::release, p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { release(Call::releaseArray, p); }
// The aligned forms (std::align_val_t) stay the C++ library's or the sanitizer's: their blocks
// come from an allocation of their own, and nothing here makes over-aligned objects.
