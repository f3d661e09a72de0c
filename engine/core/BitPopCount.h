#pragma once

#include <bit>
#include <cstdint>

#include <absl/numeric/int128.h>

namespace engine {

namespace detail {
// Parallel bit count of one word; the build targets baseline x86-64, which has no popcnt.
constexpr unsigned bitPopCount64(std::uint64_t word) {
  word = word - ((word >> 1) & 0x5555555555555555ull);
  word = (word & 0x3333333333333333ull) + ((word >> 2) & 0x3333333333333333ull);
  word = (word + (word >> 4)) & 0x0F0F0F0F0F0F0F0Full;
  return static_cast<unsigned>((word * 0x0101010101010101ull) >> 56);
}
}  // namespace detail

inline unsigned bitPopCount(absl::uint128 value) {
  return detail::bitPopCount64(absl::Uint128Low64(value)) + detail::bitPopCount64(absl::Uint128High64(value));
}

}  // namespace engine
