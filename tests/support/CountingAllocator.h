// A replacement of the global allocator that counts the calling thread's allocations, can make
// one of them fail, and can fill new memory with a pattern. Linked into the binaries that
// measure or break allocation, or look at what a constructor leaves unwritten.
#ifndef TESTS_COUNTINGALLOCATOR_H
#define TESTS_COUNTINGALLOCATOR_H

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

// One allocation (its size) or release (of the allocation in `slot`) of a recorded sequence.
struct Operation {
  std::size_t size;
  std::size_t slot;  // the allocation's number in the sequence
  bool release;
};

// Records this thread's allocations and releases, in order, until stopRecording(); releases of
// memory allocated before the recording started are left out.
void startRecording();
std::vector<Operation> stopRecording();
// The number of slots that replaying a sequence needs.
std::size_t slotsOf(const std::vector<Operation>& operations);

// Performs exactly the allocations and releases of a recorded sequence, and nothing else.
void replay(const std::vector<Operation>& operations, std::vector<void*>& slots);

}  // namespace countingAllocator

#endif  // TESTS_COUNTINGALLOCATOR_H
