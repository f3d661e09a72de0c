#pragma once

#include <cstdint>

#include <absl/numeric/int128.h>

namespace engine::core::detail {

// The one field of a card set: bit n is set when card n is in it; bits 112-127 stay clear.
class CardCollectionBase {
 public:
  constexpr CardCollectionBase() = default;
  constexpr explicit CardCollectionBase(absl::uint128 value) : value_(value) {}

  constexpr absl::uint128 getValue() const { return value_; }
  // The two words of the set: cards 0-63 and 64-111. The set operations work on them
  // directly; absl's operators go through __int128, which GCC joins and splits with adds.
  constexpr std::uint64_t getLow() const { return absl::Uint128Low64(value_); }
  constexpr std::uint64_t getHigh() const { return absl::Uint128High64(value_); }
  constexpr bool empty() const { return (getLow() | getHigh()) == 0; }
  friend constexpr bool operator==(const CardCollectionBase& lhs, const CardCollectionBase& rhs) {
    return lhs.getLow() == rhs.getLow() && lhs.getHigh() == rhs.getHigh();
  }

 protected:
  absl::uint128 value_ = 0;
};

}  // namespace engine::core::detail
