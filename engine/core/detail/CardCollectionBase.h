#pragma once

#include <absl/numeric/int128.h>

namespace engine::core::detail {

// The one field of a card set: bit n is set when card n is in it; bits 112-127 stay clear.
class CardCollectionBase {
 public:
  constexpr CardCollectionBase() = default;
  constexpr explicit CardCollectionBase(absl::uint128 value) : value_(value) {}

  constexpr absl::uint128 getValue() const { return value_; }
  constexpr bool empty() const { return value_ == 0; }
  friend constexpr bool operator==(const CardCollectionBase& lhs, const CardCollectionBase& rhs) {
    return lhs.value_ == rhs.value_;
  }

 protected:
  absl::uint128 value_ = 0;
};

}  // namespace engine::core::detail
