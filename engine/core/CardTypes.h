#pragma once

#include <string>

#include "engine/core/Card.h"
#include "engine/core/CardCollection.h"
#include "engine/core/CardOrder.h"
#include "engine/core/CardRank.h"
#include "engine/core/StaticVector.h"

namespace engine::core {

// The orders of this game: 28 ranks and 4 colours, each in its natural order.
using DefaultRankOrder = IdentityCardOrder<28>;
using DefaultColorOrder = IdentityCardOrder<4>;

using DefaultCard = Card<DefaultRankOrder, DefaultColorOrder>;
using DefaultCardCollection = CardCollection<DefaultRankOrder, DefaultColorOrder>;
using DefaultCardRank = CardRank<DefaultRankOrder>;
using DefaultCardColor = CardColor<DefaultColorOrder>;

}  // namespace engine::core

namespace engine {

// The cards of the set in ascending number; the set holds at most N cards.
template <std::size_t N>
StaticVector<core::DefaultCard, N> getCards(core::DefaultCardCollection collection) {
  StaticVector<core::DefaultCard, N> cards;
  std::uint64_t low = absl::Uint128Low64(collection.getValue());
  std::uint64_t high = absl::Uint128High64(collection.getValue());
  while (low != 0) {
    cards.push_back(core::DefaultCard(static_cast<std::uint32_t>(std::countr_zero(low))));
    low &= low - 1;
  }
  while (high != 0) {
    cards.push_back(core::DefaultCard(static_cast<std::uint32_t>(64 + std::countr_zero(high))));
    high &= high - 1;
  }
  return cards;
}

// "C1G", "X1W", "S4Y": rank name then colour letter.
std::string getDescription(core::DefaultCard card);
// "C1" to "S4"; throws std::out_of_range for an order outside 0-27.
std::string getDescription(core::DefaultCardRank rank);
// "G", "R", "W", "Y"; throws std::out_of_range for an order outside 0-3.
std::string getDescription(core::DefaultCardColor color);
// "empty", or the cards in ascending order separated by single blanks.
std::string getDescription(core::DefaultCardCollection collection);

}  // namespace engine
