/*
 * Turns cards into short text for reading: a rank name from a table built on first use, then a
 * colour letter. The overload for a set calls the one for a card, which joins those for rank and
 * colour.
 */
#include "engine/core/CardTypes.h"

#include <array>
#include <stdexcept>

namespace engine {
namespace {

const std::array<std::string, 28>& getRankNames() {
  static const std::array<std::string, 28> names = [] {
    constexpr const char* pieces[] = {"C", "M", "P", "X", "T", "Si", "S"};
    std::array<std::string, 28> result;
    for (std::size_t rank = 0; rank < result.size(); ++rank) {
      // Four ranks share a piece: rank 5 takes pieces[1] and 5 % 4 + 1 = 2, giving "M2".
      result[rank] = std::string(pieces[rank / 4]) + std::to_string(rank % 4 + 1);
    }
    return result;
  }();
  return names;
}

constexpr const char* ColorNames[] = {"G", "R", "W", "Y"};

}  // namespace

std::string getDescription(core::DefaultCardRank rank) {
  return getRankNames()[core::DefaultRankOrder::convertFromOrder(rank.getOrder())];
}

std::string getDescription(core::DefaultCardColor color) {
  return ColorNames[core::DefaultColorOrder::convertFromOrder(color.getOrder())];
}

std::string getDescription(core::DefaultCard card) {
  return getDescription(card.getRank()) + getDescription(card.getColor());
}

std::string getDescription(core::DefaultCardCollection collection) {
  if (collection.empty()) {
    return "empty";
  }
  std::string text;
  for (const core::DefaultCard& card : getCards<112>(collection)) {
    // Only cards after the first get a space, so none trails.
    if (!text.empty()) {
      text += ' ';
    }
    text += getDescription(card);
  }
  return text;
}

}  // namespace engine
