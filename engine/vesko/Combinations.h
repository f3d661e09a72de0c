#pragma once

#include "engine/core/BitPopCount.h"
#include "engine/vesko/CardTypes.h"

namespace engine::vesko {

// Finders: pairwise disjoint combinations of one kind, in the order of the rules.
CombinationList findSameRankSameColorCollection(CardCollection collection, unsigned groupSize);
CombinationList findPairSameColorCollection(CardCollection collection);
CombinationList findPongSameColorCollection(CardCollection collection);
CombinationList findKongSameColorCollection(CardCollection collection);
CombinationList findChowTSTCombinationCollection(CardCollection collection);
CombinationList findChowXPMCombinationCollection(CardCollection collection);
CombinationList findChowChotDifferentColorCollection(CardCollection collection);
CombinationList findQuadChotDifferentColorCollection(CardCollection collection);
// Every card of the collection identical to the card (the card itself included).
CardCollection findSameCardCollection(CardCollection collection, Card card);

// The kind of a set, computed in a few word operations; the kinds exclude one another.
enum class CombinationKind { None, Pair, Pong, Kong, ChowTST, ChowXPM, ChowChot, QuadChot };
CombinationKind getCombinationKind(CardCollection collection);

bool isPairCombination(CardCollection collection);
bool isPongCombination(CardCollection collection);
bool isKongCombination(CardCollection collection);
bool isChowTSTCombination(CardCollection collection);
bool isChowXPMCombination(CardCollection collection);
bool isChowChotCombination(CardCollection collection);
bool isQuadChotCombination(CardCollection collection);
bool isCombination(CardCollection collection);
// At least two cards, in ascending order, the first and the last of one rank.
bool isSameRankCombination(const StaticVector<Card, 28>& cards);
// At least two cards, in ascending order, each the previous one plus 4.
bool isSameCardColorCombination(const StaticVector<Card, 28>& cards);

unsigned calculatePoints(CardCollection collection);

// Splits a hand into combinations plus left-over cards; true when any combination was
// found. The allocation-free form behind every rule that decomposes a hand.
bool findCombinationCollection(CardCollection collection, CardCollection& rest, CombinationList& combinations);
// Only the left-over cards, for the rules that need nothing else.
inline CardCollection findLeftOverCards(CardCollection collection);
// Whether the left-over cards are generals only (the rounding test), decided group by group.
inline bool leavesOnlyGenerals(CardCollection hand);

template <class Callback>
bool findCombinationCollection(CardCollection collection, Callback&& callback) {
  CardCollection rest;
  CombinationList combinations;
  const bool found = findCombinationCollection(collection, rest, combinations);
  callback(rest, combinations);
  return found;
}

template <class Callback>
void fragmentCombinations(CardCollection collection, Callback&& callback) {
  CardCollection rest;
  CombinationList combinations;
  findCombinationCollection(collection, rest, combinations);
  for (const CardCollection& combination : combinations) {
    callback(combination);
  }
}

template <class Callback>
unsigned fragmentKongCombinations(CardCollection collection, Callback&& callback) {
  unsigned points = 0;
  for (const CardCollection& kong : findKongSameColorCollection(collection)) {
    callback(kong);
    points += calculatePoints(kong);
  }
  return points;
}

// The combination that the card completes with the hand (the empty set for none) and its
// kind, from tables per chow group and the soldiers' copy counts: no decomposition.
struct Completion {
  CardCollection combination;
  CombinationKind kind = CombinationKind::None;
};
inline Completion findCompletion(CardCollection hand, Card card);

// The combination that the card completes with the hand, or the empty set: a soldier
// prefers the left-over cards, any other card prefers extending a combination of the hand.
CardCollection findCompletedCombination(CardCollection hand, Card card);
// The same, always by decomposing the hand: the reference the fast form is checked against.
CardCollection findCompletedCombinationByDecomposition(CardCollection hand, Card card);

// Calls the callback at most once, with the combination that the card completes.
template <class Callback>
void findCombinations(CardCollection hand, Card card, Callback&& callback) {
  const CardCollection combination = findCompletedCombination(hand, card);
  if (!combination.empty()) {
    callback(combination);
  }
}

namespace detail {
// Both forms of the hot rules, portable and with popcnt/BMI2 (where the CPU lacks them the
// second is the first), for the tests that hold them to each other and to the decomposition.
Completion findCompletionPortable(CardCollection hand, Card card);
Completion findCompletionWithBitInstructions(CardCollection hand, Card card);
CardCollection findLeftOverCardsPortable(CardCollection hand);
CardCollection findLeftOverCardsWithBitInstructions(CardCollection hand);
CombinationKind getCombinationKindPortable(CardCollection collection);
CombinationKind getCombinationKindWithBitInstructions(CardCollection collection);
bool leavesOnlyGeneralsPortable(CardCollection hand);
bool leavesOnlyGeneralsWithBitInstructions(CardCollection hand);
}  // namespace detail

// The hot rules choose their form inline: one load and a branch the CPU always predicts.
inline Completion findCompletion(CardCollection hand, Card card) {
  return engine::hasBitInstructions() ? detail::findCompletionWithBitInstructions(hand, card)
                                      : detail::findCompletionPortable(hand, card);
}
inline CardCollection findLeftOverCards(CardCollection collection) {
  return engine::hasBitInstructions() ? detail::findLeftOverCardsWithBitInstructions(collection)
                                      : detail::findLeftOverCardsPortable(collection);
}
inline bool leavesOnlyGenerals(CardCollection hand) {
  return engine::hasBitInstructions() ? detail::leavesOnlyGeneralsWithBitInstructions(hand)
                                      : detail::leavesOnlyGeneralsPortable(hand);
}

// Every combination of every kind in hand + card, kinds not excluding one another.
CombinationList findAllCombinations(CardCollection hand, Card card);

}  // namespace engine::vesko
