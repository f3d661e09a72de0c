/*
 * Puts a hand's cards in display order and converts that order to and from text. CombinationGroups
 * decomposes the hand once into a table from card number to combination index, and both
 * comparators read that table first. mergeIntoOrder() builds on sortHandOrder() to fit the current
 * hand into an arrangement kept from earlier. Card numbers index fixed tables of 112 entries, so
 * they must stay below that bound.
 */
#include "Classes/interfaces/game-scene/nodes/HandSorting.h"

#include <algorithm>
#include <bitset>
#include <sstream>
#include <tuple>

#include "Classes/interfaces/game-scene/nodes/CardSpriteCollection.h"
#include "engine/vesko/Combinations.h"

namespace vesko {

using engine::vesko::Card;
using engine::vesko::CardCollection;

namespace {
constexpr unsigned kCardCount = 112;
}  // namespace

CardOrder toCardOrder(const CardCollection& hand) {
  CardOrder order;
  CardCollectionFace::forEachCard(hand, [&order](const Card& card) { order.push_back(card); });
  return order;
}

CardOrder toCardOrder(const engine::vesko::CombinationList& combinations) {
  CardOrder order;
  for (const CardCollection& c : combinations)
    for (const Card& card : toCardOrder(c)) order.push_back(card);
  return order;
}

CombinationGroups::CombinationGroups(const CardCollection& hand) {
  std::vector<CardCollection> combinations;
  engine::vesko::fragmentCombinations(hand, [&](const CardCollection& c) { combinations.push_back(c); });
  count = static_cast<unsigned>(combinations.size());
  for (unsigned number = 0; number < kCardCount; ++number) {
    groups[number] = count;
    // Scanning down and stopping at the first hit gives the highest index. The test before the
    // decrement ends the unsigned loop at 0 and skips it when there are no combinations.
    for (unsigned g = count; g-- > 0;) {
      if (combinations[g].contain(Card(number))) {
        groups[number] = g;
        break;
      }
    }
  }
}

unsigned CombinationGroups::groupOf(Card card) const {
  return card.getNumber() < kCardCount ? groups[card.getNumber()] : count;
}

bool firstPassBefore(const CombinationGroups& groups, Card u, Card v) {
  const unsigned gu = groups.groupOf(u), gv = groups.groupOf(v);
  if (gu != gv) return gu < gv;
  const unsigned a = u.getNumber(), b = v.getNumber();
  if (a < 16 || b < 16) return a < b;
  // Cards 21 and 25 both give 1 here, so neither comes first and std::sort may leave them in
  // either order.
  return a % 4 < b % 4;
}

bool handOrderBefore(const CombinationGroups& groups, Card u, Card v) {
  // The same order inside a combination and among the loose cards: one colour's cards
  // side by side, the highest piece first.
  const auto key = [&groups](Card c) {
    // Smaller keys come first: 6 minus the piece turns piece 6 into 0 and piece 2 into 4. The card
    // number at the end separates copies.
    return std::make_tuple(groups.groupOf(c), engine::vesko::isSoldier(c) ? 1u : 0u, engine::vesko::getColorIndex(c),
                           6u - engine::vesko::getPiece(c), c.getNumber());
  };
  return key(u) < key(v);
}

void sortByCombinations(CardOrder& order, const CardCollection& hand) {
  const CombinationGroups groups(hand);
  std::sort(order.begin(), order.end(), [&groups](Card u, Card v) { return firstPassBefore(groups, u, v); });
}

void sortHandOrder(CardOrder& order, const CardCollection& hand) {
  const CombinationGroups groups(hand);
  std::sort(order.begin(), order.end(), [&groups](Card u, Card v) { return handOrderBefore(groups, u, v); });
}

CardOrder mergeIntoOrder(const CardOrder& kept, const CardCollection& hand) {
  std::bitset<kCardCount> placed;
  CardOrder result;
  for (const Card& c : kept) {
    if (c.getNumber() >= kCardCount || placed[c.getNumber()] || !hand.contain(c)) continue;
    placed[c.getNumber()] = true;
    result.push_back(c);
  }
  // With sorted order a b c d and kept order c a, the result starts as c a; b goes after a, then d
  // after c, giving c d a b.
  CardOrder sorted = toCardOrder(hand);
  sortHandOrder(sorted, hand);
  for (std::size_t i = 0; i < sorted.size(); ++i) {
    const Card card = sorted[i];
    if (placed[card.getNumber()]) continue;
    auto at = result.begin();
    for (std::size_t j = i; j-- > 0;) {
      const auto found = std::find(result.begin(), result.end(), sorted[j]);
      if (found != result.end()) {
        at = found + 1;
        break;
      }
    }
    result.insert(at, card);
    placed[card.getNumber()] = true;
  }
  return result;
}

std::string formatCardOrder(const CardOrder& order) {
  std::string text;
  for (const Card& c : order) {
    if (!text.empty()) text += ' ';
    text += std::to_string(c.getNumber());
  }
  return text;
}

CardOrder parseCardOrder(const std::string& text) {
  CardOrder order;
  std::bitset<kCardCount> seen;
  std::istringstream in(text);
  std::string word;
  while (in >> word) {
    // Three digits at most keep std::stoul from throwing on a huge number; 1000 is dropped here,
    // 112 by the range test below.
    if (word.size() > 3 || !std::all_of(word.begin(), word.end(), [](char ch) { return ch >= '0' && ch <= '9'; }))
      continue;
    const unsigned number = static_cast<unsigned>(std::stoul(word));
    if (number >= kCardCount || seen[number]) continue;
    seen[number] = true;
    order.push_back(Card(number));
  }
  return order;
}

}  // namespace vesko
