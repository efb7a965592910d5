// The counting allocator knows how each block was made: a release in another form ends the
// program with one line naming both, and every right form goes through as before.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <new>
#include <ostream>
#include <string>
#include <vector>

#include "support/CountingAllocator.h"

#ifndef __cpp_sized_deallocation
// Without sized deallocation (clang before 19) the C++ library declares no sized forms; the
// counting allocator defines them all the same.
void operator delete(void* p, std::size_t size) noexcept;
void operator delete[](void* p, std::size_t size) noexcept;
#endif

namespace countingAllocator {
void PrintTo(const Operation& op, std::ostream* os) {
  *os << "{call " << static_cast<int>(op.call) << ", size " << op.size << ", slot " << op.slot
      << "}";
}
}  // namespace countingAllocator

namespace {

// Hides a pointer's origin from the compiler, whose own mismatch warnings would see the pair.
void* opaque(void* p) {
  asm volatile("" : "+r"(p));
  return p;
}

// A pointer released already, kept where the compiler cannot follow it.
void* volatile g_released = nullptr;

// The text as an extended regular expression that matches exactly it.
std::string literally(const std::string& text) {
  std::string re;
  for (char c : text) {
    if (std::strchr(".[]{}()\\*+?|^$", c) != nullptr) re += '\\';
    re += c;
  }
  return re;
}

std::string madeBy(const std::string& asked, const std::string& made) {
  return literally("counting allocator: " + asked + " on a block made by " + made + "\n");
}

std::string noBlock(const std::string& asked) {
  return literally("counting allocator: " + asked + " on ") + "0x[0-9a-f]+" +
         literally(", which is no block of this allocator (not made by it, or released already)");
}

struct Slip {
  const char* what;
  void (*run)();
  std::string message;
};

const Slip kSlips[] = {
    {"new[] released by delete", [] { ::operator delete(opaque(::operator new[](32))); },
     madeBy("operator delete(void*)", "operator new[](32)")},
    {"new[] released by sized delete", [] { ::operator delete(opaque(::operator new[](32)), 32); },
     madeBy("operator delete(void*, 32)", "operator new[](32)")},
    {"new released by delete[]", [] { ::operator delete[](opaque(::operator new(24))); },
     madeBy("operator delete[](void*)", "operator new(24)")},
    {"new released by sized delete[]", [] { ::operator delete[](opaque(::operator new(24)), 24); },
     madeBy("operator delete[](void*, 24)", "operator new(24)")},
    {"sized delete of another size", [] { ::operator delete(opaque(::operator new(24)), 16); },
     madeBy("operator delete(void*, 16)", "operator new(24)")},
    {"sized delete[] of another size",
     [] { ::operator delete[](opaque(::operator new[](32)), 40); },
     madeBy("operator delete[](void*, 40)", "operator new[](32)")},
    {"zero-size new released by delete[]", [] { ::operator delete[](opaque(::operator new(0))); },
     madeBy("operator delete[](void*)", "operator new(0)")},
    // The nothrow forms are this allocator's too.
    {"nothrow new[] released by delete",
     [] { ::operator delete(opaque(::operator new[](32, std::nothrow))); },
     madeBy("operator delete(void*)", "operator new[](32)")},
    {"a block from malloc", [] { ::operator delete(opaque(std::malloc(24))); },
     noBlock("operator delete(void*)")},
    // The aligned forms are the library's own, and their blocks carry no header.
    {"an aligned block released by delete",
     [] { ::operator delete(opaque(::operator new(64, std::align_val_t(64)))); },
     noBlock("operator delete(void*)")},
    {"a pointer into a block (a second base's, say)",
     [] {
       char* p = static_cast<char*>(::operator new(64));
       std::memset(p, 0, 64);
       ::operator delete(opaque(p + 16), 48);
     },
     noBlock("operator delete(void*, 48)")},
    {"released twice",
     [] {
       g_released = ::operator new(24);
       ::operator delete(g_released, 24);
       ::operator delete(g_released);
     },
     noBlock("operator delete(void*)")},
    {"an array released twice",
     [] {
       g_released = ::operator new[](32);
       ::operator delete[](g_released);
       ::operator delete[](g_released, 32);
     },
     noBlock("operator delete[](void*, 32)")},
};

TEST(ReleaseCheckDeathTest, EveryWrongFormEndsTheProgramNamingTheBlock) {
  for (const Slip& slip : kSlips) {
    SCOPED_TRACE(slip.what);
    EXPECT_DEATH(slip.run(), slip.message);
  }
}

#ifdef ZELDB_ASAN
// The header lies where the sanitizer's red zone would: it keeps it poisoned.
TEST(ReleaseCheckDeathTest, AWriteJustBeforeABlockIsStillReported) {
  EXPECT_DEATH(static_cast<char*>(opaque(::operator new(24)))[-1] = 1,
               "AddressSanitizer: (use-after-poison|heap-buffer-overflow)");
}
#endif

struct WithDestructor {
  ~WithDestructor() { ++destroyed; }
  char bytes[7];
  static int destroyed;
};
int WithDestructor::destroyed = 0;

struct Base {
  virtual ~Base() = default;
  int base = 0;
};
struct Derived : Base {
  char more[40] = {};
};

bool aligned(const void* p) {
  return reinterpret_cast<std::uintptr_t>(p) % __STDCPP_DEFAULT_NEW_ALIGNMENT__ == 0;
}

TEST(ReleaseCheck, EveryRightFormGoesThroughAndIsCounted) {
  for (std::size_t size : {std::size_t{0}, std::size_t{1}, std::size_t{24}, std::size_t{4096}}) {
    SCOPED_TRACE(size);
    countingAllocator::start();
    void* blocks[] = {::operator new(size),
                      ::operator new(size),
                      ::operator new[](size),
                      ::operator new[](size),
                      ::operator new(size, std::nothrow),
                      ::operator new[](size, std::nothrow)};
    countingAllocator::stop();
    EXPECT_EQ(countingAllocator::allocations(), 6);
    for (void* p : blocks) {
      ASSERT_NE(p, nullptr);
      EXPECT_TRUE(aligned(p)) << p;
      EXPECT_EQ(std::count(std::begin(blocks), std::end(blocks), p), 1) << "a block of its own";
      std::memset(p, 0x5a, size);  // all of it is the caller's
    }
    countingAllocator::start();
    ::operator delete(blocks[0]);
    ::operator delete(blocks[1], size);
    ::operator delete[](blocks[2]);
    ::operator delete[](blocks[3], size);
    ::operator delete(blocks[4], std::nothrow);
    ::operator delete[](blocks[5], std::nothrow);
    countingAllocator::stop();
    EXPECT_EQ(countingAllocator::releases(), 6);
  }

  // What the compiler emits itself: a sized release of a derived object through its base, and
  // of an array with a cookie (the size asked for, cookie included).
  countingAllocator::start();
  Base* derived = static_cast<Base*>(opaque(new Derived));
  delete derived;
  WithDestructor::destroyed = 0;
  delete[] static_cast<WithDestructor*>(opaque(new WithDestructor[3]));
  delete[] static_cast<int*>(opaque(new int[5]));
  countingAllocator::stop();
  EXPECT_EQ(WithDestructor::destroyed, 3);
  EXPECT_EQ(countingAllocator::allocations(), 3);
  EXPECT_EQ(countingAllocator::releases(), 3);

  // And the C++ library: stable_sort's buffer is made by a nothrow new, released by a delete.
  std::vector<int> values(100);
  countingAllocator::start();
  std::stable_sort(values.begin(), values.end());
  countingAllocator::stop();
  EXPECT_EQ(countingAllocator::allocations(), 1);
  EXPECT_EQ(countingAllocator::releases(), 1);

  // The aligned forms keep to themselves.
  void* p = ::operator new(64, std::align_val_t(64));
  EXPECT_EQ(reinterpret_cast<std::uintptr_t>(p) % 64, 0u);
  ::operator delete(p, std::align_val_t(64));
}

TEST(ReleaseCheck, FillingAndRecordingSeeTheSizesAskedFor) {
  countingAllocator::fillWith(0xA5);
  auto* filled = static_cast<unsigned char*>(::operator new(24));
  countingAllocator::fillWith(-1);
  for (int i = 0; i < 24; ++i) EXPECT_EQ(filled[i], 0xA5) << i;
  ::operator delete(filled, 24);  // the header is untouched

  using countingAllocator::Call;
  countingAllocator::startRecording();
  void* a = ::operator new(24);
  void* b = ::operator new[](0);
  ::operator delete[](b);
  ::operator delete(a, 24);
  const std::vector<countingAllocator::Operation> operations = countingAllocator::stopRecording();
  const std::vector<countingAllocator::Operation> expected = {{Call::allocate, 24, 0},
                                                              {Call::allocateArray, 0, 1},
                                                              {Call::releaseArray, 0, 1},
                                                              {Call::releaseSized, 24, 0}};
  EXPECT_EQ(operations, expected);
}

TEST(ReleaseCheck, AFailingAllocationStillFailsAtItsTurn) {
  countingAllocator::start(1);
  void* first = ::operator new(8);
  bool threw = false;
  try {
    static_cast<void>(::operator new[](8));
  } catch (const std::bad_alloc&) {
    threw = true;
  }
  void* nothing = ::operator new(8, std::nothrow);
  countingAllocator::disarm();
  ::operator delete(first, 8);
  countingAllocator::stop();
  EXPECT_TRUE(threw);
  EXPECT_EQ(nothing, nullptr) << "the nothrow forms fail at the same turn";
  EXPECT_EQ(countingAllocator::allocations(), 1);
  EXPECT_EQ(countingAllocator::releases(), 1);
}

}  // namespace
