#include "Classes/interfaces/game-scene/nodes/HandSorting.h"

#include <algorithm>

#include "Classes/interfaces/game-scene/nodes/CardSpriteCollection.h"
#include "engine/vesko/Combinations.h"

namespace vesko {

using engine::vesko::Card;
using engine::vesko::CardCollection;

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
  for (unsigned number = 0; number < 112; ++number) {
    groups[number] = count;
    for (unsigned g = count; g-- > 0;) {
      if (combinations[g].contain(Card(number))) {
        groups[number] = g;
        break;
      }
    }
  }
}

unsigned CombinationGroups::groupOf(Card card) const {
  return card.getNumber() < 112 ? groups[card.getNumber()] : count;
}

bool firstPassBefore(const CombinationGroups& groups, Card u, Card v) {
  const unsigned gu = groups.groupOf(u), gv = groups.groupOf(v);
  if (gu != gv) return gu < gv;
  const unsigned a = u.getNumber(), b = v.getNumber();
  if (a < 16 || b < 16) return a < b;
  return a % 4 < b % 4;
}

bool secondPassBefore(Card u, Card v) {
  const unsigned a = u.getNumber(), b = v.getNumber();
  if (a >= 16 && b >= 16) return a % 4 < b % 4;
  return a > b;
}

void sortByCombinations(CardOrder& order, const CardCollection& hand) {
  const CombinationGroups groups(hand);
  std::sort(order.begin(), order.end(), [&groups](Card u, Card v) { return firstPassBefore(groups, u, v); });
}

void sortHandOrder(CardOrder& order, const CardCollection& hand) {
  sortByCombinations(order, hand);
  std::stable_sort(order.begin(), order.end(), secondPassBefore);
}

}  // namespace vesko
