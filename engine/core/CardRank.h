#pragma once

#include <cstdint>

namespace engine::core {

// One rank (piece kind and copy) of a card, as an order value.
template <class Order>
class CardRank {
 public:
  static constexpr std::uint32_t Chot1 = 0;
  static constexpr std::uint32_t Chot2 = 1;
  static constexpr std::uint32_t Chot3 = 2;
  static constexpr std::uint32_t Chot4 = 3;
  static constexpr std::uint32_t Soai1 = 24;
  static constexpr std::uint32_t Soai2 = 25;
  static constexpr std::uint32_t Soai3 = 26;
  static constexpr std::uint32_t Soai4 = 27;

  constexpr CardRank() = default;
  constexpr explicit CardRank(std::uint32_t order) : order_(order) {}

  constexpr std::uint32_t getOrder() const { return order_; }
  friend constexpr bool operator==(CardRank, CardRank) = default;

 private:
  std::uint32_t order_ = 0;
};

// One of the four colours of a card, as an order value.
template <class Order>
class CardColor {
 public:
  constexpr CardColor() = default;
  constexpr explicit CardColor(std::uint32_t order) : order_(order) {}

  constexpr std::uint32_t getOrder() const { return order_; }
  friend constexpr bool operator==(CardColor, CardColor) = default;

 private:
  std::uint32_t order_ = 0;
};

}  // namespace engine::core
