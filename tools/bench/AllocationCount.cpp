/*
 * Replaces the global `new` and `delete` with malloc and free and counts per thread; the default
 * array forms end up here as well.
 */
#include "tools/bench/AllocationCount.h"

#include <cstdlib>
#include <new>

namespace {

thread_local long allocations = 0;

}  // namespace

long mv::allocationCount() { return allocations; }

void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
  ++allocations;
  return std::malloc(size);
}

void* operator new(std::size_t size) {
  // The form called here does the counting.
  void* memory = operator new(size, std::nothrow);
  if (!memory) std::abort();
  return memory;
}

void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }
