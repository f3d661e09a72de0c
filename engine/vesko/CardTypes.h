#pragma once

#include <cstdint>

#include "engine/core/CardTypes.h"

namespace engine::vesko {

using Card = core::DefaultCard;
using CardCollection = core::DefaultCardCollection;
using CardRank = core::DefaultCardRank;
using CardColor = core::DefaultCardColor;
// Lists of combinations; a seat never holds more than 30.
using CombinationList = StaticVector<CardCollection, 30>;

// card number = piece * 16 + copy * 4 + colour
constexpr std::uint32_t getPiece(Card card) { return card.getNumber() / 16; }
constexpr std::uint32_t getColorIndex(Card card) { return card.getNumber() % 4; }
constexpr bool isSoldier(Card card) { return card.getNumber() < 16; }
constexpr bool isGeneral(Card card) { return card.getNumber() >= 96 && card.getNumber() < 112; }
// Same piece and colour: the copies of one card look and play alike.
constexpr bool isIdentical(Card lhs, Card rhs) {
  return getPiece(lhs) == getPiece(rhs) && getColorIndex(lhs) == getColorIndex(rhs);
}

}  // namespace engine::vesko
