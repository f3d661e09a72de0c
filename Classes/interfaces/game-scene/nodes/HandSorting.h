#pragma once
// How a hand is ordered on the table: cards of one combination together, then the
// pieces above the soldiers grouped by colour and the soldiers last, highest first.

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

// First pass: by combination group; inside a group soldiers by ascending number (the
// rule leaves soldier pairs unordered), other cards by colour.
bool firstPassBefore(const CombinationGroups& groups, engine::vesko::Card u, engine::vesko::Card v);
// Second pass: pieces above the soldiers by colour 0 to 3, then soldiers highest first.
bool secondPassBefore(engine::vesko::Card u, engine::vesko::Card v);

// Both passes; the second keeps the first's grouping among cards it finds equal.
void sortHandOrder(CardOrder& order, const engine::vesko::CardCollection& hand);
// The first pass alone (a computer seat's shown hand).
void sortByCombinations(CardOrder& order, const engine::vesko::CardCollection& hand);

}  // namespace vesko
