#pragma once

#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <utility>

namespace engine::core {

// Maps an order value (what a rank or colour is called) to its position in the game's order.
template <std::size_t Count, std::uint32_t... Values>
class CardOrder {
  static_assert(sizeof...(Values) == Count, "an order lists exactly Count values");

 public:
  static constexpr std::size_t count = Count;

  static std::uint32_t convertFromOrder(std::uint32_t order) {
    constexpr std::uint32_t values[] = {Values...};
    for (std::size_t i = Count; i-- > 0;) {
      if (values[i] == order) {
        return static_cast<std::uint32_t>(i);
      }
    }
    throw std::out_of_range("order must be in range [0, Count)");
  }
};

namespace detail {
template <class Sequence>
struct IdentityOrderOf;
template <std::uint32_t... Values>
struct IdentityOrderOf<std::integer_sequence<std::uint32_t, Values...>> {
  using type = CardOrder<sizeof...(Values), Values...>;
};
}  // namespace detail

// An order in which every value is its own position.
template <std::size_t Count>
using IdentityCardOrder = typename detail::IdentityOrderOf<std::make_integer_sequence<std::uint32_t, Count>>::type;

}  // namespace engine::core
