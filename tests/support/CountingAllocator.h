// A replacement of the global allocator that counts the calling thread's allocations, can make
// one of them fail, and can fill new memory with a pattern. Linked into the binaries that
// measure or break allocation, or look at what a constructor leaves unwritten. Every block
// remembers how it was made: a release in another form (delete of a new[] block or the reverse,
// a sized release of another size, a pointer it did not make or released already) is named on
// stderr and aborts the program, as the sanitizers' own allocator would report it.
#ifndef TESTS_COUNTINGALLOCATOR_H
#define TESTS_COUNTINGALLOCATOR_H

// ZELDB_ASAN: the build runs under AddressSanitizer (g++ says so by a macro, clang++ by a feature).
#if defined(__SANITIZE_ADDRESS__)
#define ZELDB_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ZELDB_ASAN 1
#endif
#endif

#include <cstddef>
#include <vector>

namespace countingAllocator {

// Counts this thread's allocations and releases from now on; the allocation numbered `failAt`
// (counted from 0) throws std::bad_alloc, none when it is -1.
void start(long failAt = -1);
void stop();
// Keeps counting, but no allocation fails any more.
void disarm();
long allocations();
long releases();

// Fills every allocation from now on (any thread) with `byte`; -1 stops filling.
void fillWith(int byte);

// How an allocation was made or a release asked for: the operator called.
enum class Call : unsigned char {
  allocate,           // operator new(size)
  allocateArray,      // operator new[](size)
  release,            // operator delete(p)
  releaseArray,       // operator delete[](p)
  releaseSized,       // operator delete(p, size)
  releaseArraySized,  // operator delete[](p, size)
};

// One allocation or release of a recorded sequence.
struct Operation {
  Call call;
  std::size_t size;  // the size asked for or given; 0 for an unsized release
  std::size_t slot;  // the allocation's number in the sequence (for a release, the one released)

  bool isRelease() const { return call != Call::allocate && call != Call::allocateArray; }
  bool operator==(const Operation& other) const {
    return call == other.call && size == other.size && slot == other.slot;
  }
};

// Records this thread's allocations and releases, in order, until stopRecording(); releases of
// memory allocated before the recording started are left out.
void startRecording();
std::vector<Operation> stopRecording();

}  // namespace countingAllocator

#endif  // TESTS_COUNTINGALLOCATOR_H
