#pragma once

#include <bit>
#include <cstdint>
#include <initializer_list>

#include <absl/numeric/int128.h>

#include "engine/core/BitPopCount.h"
#include "engine/core/Card.h"
#include "engine/core/detail/CardCollectionBase.h"

namespace engine::core {

// A set of cards as a 112-bit mask; every operation is a few word operations.
template <class RankOrder, class ColorOrder>
class CardCollection : public detail::CardCollectionBase {
 public:
  using CardType = Card<RankOrder, ColorOrder>;
  using Rank = typename CardType::Rank;
  using Color = typename CardType::Color;

  // One bit in every nibble of the 112 card bits: the cards of colour 0.
  static constexpr std::uint64_t ColorLowMask = 0x1111111111111111ull;
  static constexpr std::uint64_t ColorHighMask = 0x0000111111111111ull;

  // The bit of a card; "no card" (and any number past the word) has none.
  static constexpr absl::uint128 bitOf(CardType card) {
    const std::uint32_t number = card.getNumber();
    if (number >= 128) {
      return absl::uint128(0);
    }
    const std::uint64_t bit = 1ull << (number & 63);
    return number < 64 ? absl::MakeUint128(0, bit) : absl::MakeUint128(bit, 0);
  }

  constexpr CardCollection() = default;
  constexpr explicit CardCollection(absl::uint128 value) : CardCollectionBase(value) {}
  static constexpr CardCollection ofWords(std::uint64_t high, std::uint64_t low) {
    return CardCollection(absl::MakeUint128(high, low));
  }

  static CardCollection of(std::initializer_list<std::uint32_t> numbers) {
    CardCollection result;
    for (std::uint32_t number : numbers) {
      result.insert(CardType(number));
    }
    return result;
  }
  static constexpr CardCollection ofCard(CardType card) { return CardCollection(bitOf(card)); }
  static constexpr CardCollection ofRank(Rank rank) {
    return CardCollection(absl::uint128(15) << (4 * rank.getOrder()));
  }
  static constexpr CardCollection ofColor(Color color) {
    return CardCollection(absl::MakeUint128(ColorHighMask, ColorLowMask) << color.getOrder());
  }
  static constexpr CardCollection all() { return CardCollection(absl::MakeUint128(0xFFFFFFFFFFFFull, ~0ull)); }
  // Ranks Chot1-Chot4: cards 0-15.
  static constexpr CardCollection soldiers() { return CardCollection(absl::uint128(0xFFFFu)); }
  // Ranks Soai1-Soai4: cards 96-111.
  static constexpr CardCollection generals() { return CardCollection(absl::MakeUint128(0xFFFF00000000ull, 0)); }

  constexpr bool contain(CardType card) const {
    const std::uint32_t number = card.getNumber();
    return number < 128 && (((number < 64 ? getLow() : getHigh()) >> (number & 63)) & 1) != 0;
  }
  unsigned size() const { return engine::bitPopCount(value_); }

  CardCollection& insert(CardType card) { return *this |= CardCollection(bitOf(card)); }
  CardCollection& insert(CardType first, CardType second, CardType third) {
    return insert(first).insert(second).insert(third);
  }
  // Inserts all four colours of each rank.
  CardCollection& insert(Rank first, Rank second, Rank third, Rank fourth) {
    value_ |= ofRank(first).value_ | ofRank(second).value_ | ofRank(third).value_ | ofRank(fourth).value_;
    return *this;
  }
  CardCollection& erase(CardType card) { return *this -= CardCollection(bitOf(card)); }
  // Toggles the card; callers pass a card the set holds, so this removes it.
  constexpr CardCollection differentiate(CardType card) const {
    const CardCollection bit(bitOf(card));
    return ofWords(getHigh() ^ bit.getHigh(), getLow() ^ bit.getLow());
  }
  constexpr CardCollection intersect(Color color) const { return *this & ofColor(color); }

  // The card with the index-th smallest number; indexes of 28 or more give the smallest card.
  CardType operator[](unsigned index) const {
    if (index >= 28) {
      index = 0;
    }
    std::uint64_t low = absl::Uint128Low64(value_);
    std::uint64_t high = absl::Uint128High64(value_);
    for (unsigned i = 0; i < index; ++i) {
      if (low != 0) {
        low &= low - 1;
      } else {
        high &= high - 1;
      }
    }
    if (low != 0) {
      return CardType(static_cast<std::uint32_t>(std::countr_zero(low)));
    }
    if (high != 0) {
      return CardType(static_cast<std::uint32_t>(64 + std::countr_zero(high)));
    }
    return CardType::none();
  }

  friend constexpr CardCollection operator|(CardCollection lhs, CardCollection rhs) {
    return ofWords(lhs.getHigh() | rhs.getHigh(), lhs.getLow() | rhs.getLow());
  }
  friend constexpr CardCollection operator&(CardCollection lhs, CardCollection rhs) {
    return ofWords(lhs.getHigh() & rhs.getHigh(), lhs.getLow() & rhs.getLow());
  }
  // Difference: the cards of lhs that are not in rhs.
  friend constexpr CardCollection operator-(CardCollection lhs, CardCollection rhs) {
    return ofWords(lhs.getHigh() & ~rhs.getHigh(), lhs.getLow() & ~rhs.getLow());
  }
  CardCollection& operator|=(CardCollection other) { return *this = *this | other; }
  CardCollection& operator&=(CardCollection other) { return *this = *this & other; }
  CardCollection& operator-=(CardCollection other) { return *this = *this - other; }
  constexpr bool intersects(CardCollection other) const {
    return ((getLow() & other.getLow()) | (getHigh() & other.getHigh())) != 0;
  }
  friend constexpr bool operator==(const CardCollection& lhs, const CardCollection& rhs) {
    return lhs.getLow() == rhs.getLow() && lhs.getHigh() == rhs.getHigh();
  }
};

}  // namespace engine::core
