/*
 * Tunes the glibc allocator through mallopt and trims it on request.
 */
#include "engine/base/Heap.h"

#include <malloc.h>

namespace mv {

void reuseTheHeap() {
  constexpr int kLargestKeptBlock = 16 << 20;  // bytes
  mallopt(M_ARENA_MAX, 1);
  mallopt(M_MMAP_THRESHOLD, kLargestKeptBlock);
  // 512 MiB, which still fits the int that mallopt takes.
  mallopt(M_TRIM_THRESHOLD, 32 * kLargestKeptBlock);
}

void giveBackFreedMemory() { malloc_trim(0); }

}  // namespace mv
