#pragma once

#include <cstdint>

namespace engine::core {

// A property of a card kept as its order value. `Self` is the property's own type, so a
// rank never compares equal to (or converts from) a colour.
template <class Self>
class CardOrderValue {
 public:
  constexpr CardOrderValue() = default;
  constexpr explicit CardOrderValue(std::uint32_t order) : order_(order) {}

  constexpr std::uint32_t getOrder() const { return order_; }
  friend constexpr bool operator==(const Self& a, const Self& b) { return a.getOrder() == b.getOrder(); }

 private:
  std::uint32_t order_ = 0;
};

// One rank (piece kind and copy) of a card, as an order value.
template <class Order>
class CardRank : public CardOrderValue<CardRank<Order>> {
 public:
  static constexpr std::uint32_t Chot1 = 0;
  static constexpr std::uint32_t Chot2 = 1;
  static constexpr std::uint32_t Chot3 = 2;
  static constexpr std::uint32_t Chot4 = 3;
  static constexpr std::uint32_t Soai1 = 24;
  static constexpr std::uint32_t Soai2 = 25;
  static constexpr std::uint32_t Soai3 = 26;
  static constexpr std::uint32_t Soai4 = 27;

  using CardOrderValue<CardRank<Order>>::CardOrderValue;
};

// One of the four colours of a card, as an order value.
template <class Order>
class CardColor : public CardOrderValue<CardColor<Order>> {
 public:
  using CardOrderValue<CardColor<Order>>::CardOrderValue;
};

}  // namespace engine::core
