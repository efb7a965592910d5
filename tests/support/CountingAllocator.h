// A replacement of the global allocator that counts the calling thread's allocations, can make
// one of them fail, and can fill new memory with a pattern. Linked into the binaries that
// measure or break allocation, or look at what a constructor leaves unwritten.
#ifndef TESTS_COUNTINGALLOCATOR_H
#define TESTS_COUNTINGALLOCATOR_H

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

}  // namespace countingAllocator

#endif  // TESTS_COUNTINGALLOCATOR_H
