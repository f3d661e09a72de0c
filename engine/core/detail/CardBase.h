#pragma once

#include <cstdint>

namespace engine::core::detail {

// The one field of a card: its number 0-111, or all ones for "no card".
class CardBase {
 public:
  static constexpr std::uint32_t NoneNumber = 0xFFFFFFFFu;

  constexpr CardBase() = default;
  constexpr explicit CardBase(std::uint32_t number) : number_(number) {}

  constexpr std::uint32_t getNumber() const { return number_; }
  constexpr bool isNone() const { return number_ == NoneNumber; }
  friend constexpr bool operator==(const CardBase&, const CardBase&) = default;

 protected:
  std::uint32_t number_ = 0;
};

}  // namespace engine::core::detail
