#pragma once

#include <random>

#include "engine/vesko/State.h"
#include "engine/vesko/ai/SeenPasses.h"

namespace engine::vesko {

/// The cards `seat` cannot see: the other seats' hands and the deck, less the cards a
/// pending claim has shown (they stay with the claimant).
CardCollection findHiddenCards(const State& state, unsigned int seat);

/// What a guess deals afresh. An honest seat guesses both the other hands and the deck;
/// guessing only one of them measures what the other part of the knowledge is worth.
enum class GuessedPart { HandsAndDeck, DeckOnly, HandsOnly };

/// One guess of what `seat` cannot see, consistent with everything it has seen: the
/// hidden cards dealt at random among the other hands and the deck, each keeping its
/// size; the seat's own hand, the table, the captured piles and a pending claim's cards
/// stay as they are. Two states that differ only in hidden cards give the same guess for
/// the same generator state. Allocates nothing.
/// The cards a seat has shown it lacks by passing (`seen`) are dealt to the other places.
/// With `DeckOnly` the other hands stay as they are and only the deck is shuffled; with
/// `HandsOnly` the deck stays and the other hands' cards are dealt among them.
State determinize(const State& state, unsigned int seat, std::minstd_rand& generator,
                  GuessedPart guessed = GuessedPart::HandsAndDeck, const SeenPasses& seen = {});

}  // namespace engine::vesko
