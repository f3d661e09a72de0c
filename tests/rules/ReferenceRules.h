#pragma once

// Straightforward card-by-card forms of the combination rules, written for clarity
// rather than speed; the tests check the word-parallel library against them.
#include "engine/vesko/Combinations.h"

namespace reference {

using engine::vesko::Card;
using engine::vesko::CardCollection;
using engine::vesko::CombinationList;

CombinationList findSameRankSameColor(CardCollection collection, unsigned groupSize);
CombinationList findChowTST(CardCollection collection);
CombinationList findChowXPM(CardCollection collection);
CombinationList findSoldierGroups(CardCollection collection, unsigned groupSize);
bool isCombination(CardCollection collection);
// The decomposition; a Pair that several chows give way to is listed once.
bool decompose(CardCollection collection, CardCollection& rest, CombinationList& list);
CardCollection findCompleted(CardCollection hand, Card card);

}  // namespace reference
