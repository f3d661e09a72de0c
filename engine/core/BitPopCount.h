#pragma once

#include <atomic>
#include <bit>
#include <cstdint>

#include <absl/numeric/int128.h>

// The rules' hot paths have a second form compiled for popcnt and BMI2 (pext/pdep),
// chosen at run time, so one build runs on plain x86-64 and uses them where they exist.
#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#define VESKO_BIT_INSTRUCTIONS 1
#else
#define VESKO_BIT_INSTRUCTIONS 0
#endif

namespace engine {

namespace detail {
// Parallel bit count of one word: the form for a build that targets baseline x86-64, which has no popcnt.
constexpr unsigned bitPopCount64(std::uint64_t word) {
  word = word - ((word >> 1) & 0x5555555555555555ull);
  word = (word & 0x3333333333333333ull) + ((word >> 2) & 0x3333333333333333ull);
  word = (word + (word >> 4)) & 0x0F0F0F0F0F0F0F0Full;
  return static_cast<unsigned>((word * 0x0101010101010101ull) >> 56);
}

// Bits set in a 4-bit value, from one constant.
constexpr unsigned bitPopCount4(std::uint64_t nibble) {
  return static_cast<unsigned>((0x4332322132212110ull >> (4 * (nibble & 0xF))) & 0xF);
}
}  // namespace detail

inline unsigned bitPopCount(absl::uint128 value) {
  return detail::bitPopCount64(absl::Uint128Low64(value)) + detail::bitPopCount64(absl::Uint128High64(value));
}

namespace detail {
// -1 until the first question, then 0 or 1; a relaxed load is a plain load on x86-64.
inline std::atomic<int> bitInstructionsState{-1};
bool detectBitInstructions();
}  // namespace detail

// True when this CPU has popcnt and a fast pext/pdep (BMI2, but not the microcoded one of
// AMD's first two Zen generations), so the rules take their hardware forms. Decided once;
// VESKO_PORTABLE_BITS=1 in the environment turns them off (to measure the portable forms).
inline bool hasBitInstructions() {
  const int state = detail::bitInstructionsState.load(std::memory_order_relaxed);
  if (state >= 0) [[likely]] {
    return state != 0;
  }
  return detail::detectBitInstructions();
}

}  // namespace engine
