#pragma once

#include "engine/vesko/Action.h"
#include "engine/vesko/State.h"

namespace engine::vesko {

/// How much a card of the hand may still help: the other cards of the hand it could
/// share a combination with (its copies and its chow partners, every soldier for a
/// soldier). A card with none can only complete a combination from two unseen cards.
unsigned countPartners(CardCollection hand, Card card);

/// The discard of a heuristic player: the left-over card (generals aside) with the fewest
/// partners in the hand, the lowest card among equals; keeps every combination whole.
/// Card::none() when the hand has no card to play.
Card findLeastUsefulCard(CardCollection hand);

/// The greedy player's move: at a play turn the least useful card, else the first legal
/// action (the claims and the forced moves offer one). The Null action when there is none.
Action chooseGreedyAction(const State& state);

}  // namespace engine::vesko

namespace engine::vesko {

/// Whether the seat to act must play a card (the moves where a player has a real choice).
bool isPlayTurn(const State& state);

/// The play-out step of a search: at a play turn, with chance `greedyShare`, the least
/// useful card; every other move uniformly at random, as `State::applyRandomAction`.
/// Uses the thread's play-out generator; allocates nothing.
struct HeuristicPlayout {
  float greedyShare = 0.0f;
  void operator()(State& state) const;
};

}  // namespace engine::vesko
