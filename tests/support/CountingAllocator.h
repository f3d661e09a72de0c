#pragma once
// Replaces the global allocation functions with ones that count while `counting` is on.
// Include it from exactly one source file of a test binary (a replacement is per
// program); every form of new and delete is replaced, so the sanitizers' allocator
// never sees a block it did not hand out.
#include <atomic>
#include <cstdlib>
#include <new>

namespace vesko_test {
inline std::atomic<bool> counting{false};
inline std::atomic<long> allocations{0};
inline void* countedAllocation(std::size_t size) noexcept {
  if (counting.load(std::memory_order_relaxed)) allocations.fetch_add(1, std::memory_order_relaxed);
  return std::malloc(size == 0 ? 1 : size);
}
}  // namespace vesko_test

// GCC cannot see that these allocation functions pair with each other.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

void* operator new(std::size_t size) {
  if (void* pointer = vesko_test::countedAllocation(size)) return pointer;
  throw std::bad_alloc();
}
void* operator new[](std::size_t size) { return operator new(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept { return vesko_test::countedAllocation(size); }
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept { return vesko_test::countedAllocation(size); }
void operator delete(void* pointer) noexcept { std::free(pointer); }
void operator delete[](void* pointer) noexcept { std::free(pointer); }
void operator delete(void* pointer, std::size_t) noexcept { std::free(pointer); }
void operator delete[](void* pointer, std::size_t) noexcept { std::free(pointer); }
void operator delete(void* pointer, const std::nothrow_t&) noexcept { std::free(pointer); }
void operator delete[](void* pointer, const std::nothrow_t&) noexcept { std::free(pointer); }
