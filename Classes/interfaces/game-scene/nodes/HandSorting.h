#pragma once
// How a hand is ordered on the table: the cards of each combination together, then the
// other cards, pieces above the soldiers before the soldiers, each kind grouped by
// colour. The order is total, so one hand always lays out the same way.

#include <string>
#include <vector>

#include "engine/vesko/CardTypes.h"

namespace vesko {

using CardOrder = std::vector<engine::vesko::Card>;

// The hand's cards in ascending number.
CardOrder toCardOrder(const engine::vesko::CardCollection& hand);

// The cards of the combinations one after another, each in ascending number.
CardOrder toCardOrder(const engine::vesko::CombinationList& combinations);

// Index of the last combination of the hand (as decomposed) that holds each card;
// cards in none get the count of combinations.
struct CombinationGroups {
  explicit CombinationGroups(const engine::vesko::CardCollection& hand);
  unsigned groupOf(engine::vesko::Card card) const;
  unsigned groups[112];
  unsigned count = 0;
};

// By combination group; inside a group soldiers by ascending number (the rule leaves
// soldier pairs unordered), other cards by colour.
bool firstPassBefore(const CombinationGroups& groups, engine::vesko::Card u, engine::vesko::Card v);
// The user's order: combinations in decomposition order, then the loose cards; inside
// each, pieces above the soldiers before soldiers, by colour 0 to 3, highest piece
// first. Ties (copies of one card) by number.
bool handOrderBefore(const CombinationGroups& groups, engine::vesko::Card u, engine::vesko::Card v);

// The user's order of the hand.
void sortHandOrder(CardOrder& order, const engine::vesko::CardCollection& hand);
// The combination grouping alone (a computer seat's shown hand).
void sortByCombinations(CardOrder& order, const engine::vesko::CardCollection& hand);

// The cards of `kept` that the hand holds, in kept order (an arrangement the player
// made), with every other card of the hand placed after its nearest predecessor in
// the sorted order, or first when it has none.
CardOrder mergeIntoOrder(const CardOrder& kept, const engine::vesko::CardCollection& hand);

// The order as card numbers separated by blanks, and back; text that is no card
// number, a number above 111 and a repeated card are skipped.
std::string formatCardOrder(const CardOrder& order);
CardOrder parseCardOrder(const std::string& text);

}  // namespace vesko
