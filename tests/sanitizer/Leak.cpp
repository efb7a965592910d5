// Leaks one block on purpose: the sanitizer build's tests run with leak detection on, and a
// stage that has it off would let every leak of the other tests pass unseen.
#include <cstdio>

namespace {
int* volatile g_block = nullptr;
}

int main() {
  g_block = new int[16]();
  g_block = nullptr;  // the only pointer to it is gone
  std::puts("one block leaked");
  return 0;
}
