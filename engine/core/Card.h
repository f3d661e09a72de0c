/*
 * Packs a rank and a colour into one number and splits it again by division and remainder: card 98
 * is rank 24, colour 2.
 */
#pragma once

#include <cstdint>

#include "engine/core/CardRank.h"
#include "engine/core/detail/CardBase.h"

namespace engine::core {

// One physical card: number = rank * 4 + colour.
template <class RankOrder, class ColorOrder>
class Card : public detail::CardBase {
 public:
  using Rank = CardRank<RankOrder>;
  using Color = CardColor<ColorOrder>;

  constexpr Card() = default;
  constexpr explicit Card(std::uint32_t number) : CardBase(number) {}

  static constexpr Card none() { return Card(NoneNumber); }

  // Neither getter checks for none(), so callers must rule it out first.
  constexpr Rank getRank() const { return Rank(number_ / 4); }
  constexpr Color getColor() const { return Color(number_ % 4); }

  friend constexpr bool operator==(const Card&, const Card&) = default;
};

}  // namespace engine::core
