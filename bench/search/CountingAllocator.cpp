/*
 * Routes the global operators new and delete through malloc and free while keeping process-wide
 * atomic counters. Allocation adds a block's usable size and release subtracts the same measure,
 * so the balance needs no size stored beside the block.
 */
#include "bench/search/CountingAllocator.h"

#include <malloc.h>

#include <atomic>
#include <cstdlib>
#include <new>

namespace bench {
namespace {

std::atomic<std::size_t> inUse{0};
std::atomic<std::size_t> peak{0};
std::atomic<std::size_t> allocations{0};

void* allocate(std::size_t size) {
  // malloc(0) may return null, which the next line would take for exhausted memory.
  void* p = std::malloc(size == 0 ? 1 : size);
  if (p == nullptr) throw std::bad_alloc();
  allocations.fetch_add(1, std::memory_order_relaxed);
  // Counting the usable size counts what the heap really hands out.
  const std::size_t now = inUse.fetch_add(malloc_usable_size(p), std::memory_order_relaxed) + malloc_usable_size(p);
  std::size_t seen = peak.load(std::memory_order_relaxed);
  // A failed exchange reloads `seen`, so the loop stops once another thread has stored a peak at
  // least as high.
  while (now > seen && !peak.compare_exchange_weak(seen, now, std::memory_order_relaxed)) {}
  return p;
}

void release(void* p) {
  if (p == nullptr) return;
  // The size must be read before free, while the block is still valid.
  inUse.fetch_sub(malloc_usable_size(p), std::memory_order_relaxed);
  std::free(p);
}

}  // namespace

std::size_t heapBytesInUse() { return inUse.load(); }
std::size_t heapPeakBytes() { return peak.load(); }
void resetHeapPeak() { peak.store(inUse.load()); }
std::size_t heapAllocationCount() { return allocations.load(); }

}  // namespace bench

void* operator new(std::size_t size) { return bench::allocate(size); }
void* operator new[](std::size_t size) { return bench::allocate(size); }
void operator delete(void* p) noexcept { bench::release(p); }
void operator delete[](void* p) noexcept { bench::release(p); }
void operator delete(void* p, std::size_t) noexcept { bench::release(p); }
void operator delete[](void* p, std::size_t) noexcept { bench::release(p); }
