// A replacement of the global allocator that counts the calling thread's allocations and can
// make one of them fail. Linked into the binaries that measure or break allocation.
#ifndef TESTS_COUNTINGALLOCATOR_H
#define TESTS_COUNTINGALLOCATOR_H

namespace countingAllocator {

// Counts this thread's allocations and releases from now on; the allocation numbered `failAt`
// (counted from 0) throws std::bad_alloc, none when it is -1.
void start(long failAt = -1);
void stop();
long allocations();
long releases();

}  // namespace countingAllocator

#endif  // TESTS_COUNTINGALLOCATOR_H
