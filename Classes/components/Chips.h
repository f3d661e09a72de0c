#pragma once

#include <cstdint>
#include <limits>

namespace vesko {

// A balance plus a change of chips, held at the ends of the 64-bit range instead of
// overflowing: a balance read from a file may sit anywhere in that range.
constexpr std::int64_t addChips(std::int64_t balance, std::int64_t change) {
  std::int64_t sum = 0;
  if (!__builtin_add_overflow(balance, change, &sum)) return sum;
  return change > 0 ? std::numeric_limits<std::int64_t>::max() : std::numeric_limits<std::int64_t>::min();
}

}  // namespace vesko
