#pragma once

#include "engine/vesko/CaptureType.h"
#include "engine/vesko/CardTypes.h"
#include "engine/vesko/Combinations.h"

namespace engine::vesko {

class State;

// Every card but the generals belongs to a combination of the hand's decomposition.
bool isRoundingCollection(CardCollection hand);
// Non-general cards left over by the hand's decomposition.
unsigned getNumberOfOddCards(CardCollection hand);
// Round for a Kong or a Pong, Odd for the other kinds, None otherwise.
CaptureType getCaptureType(CardCollection collection);
constexpr CaptureType getCaptureType(CombinationKind kind) {
  switch (kind) {
    case CombinationKind::Kong:
    case CombinationKind::Pong: return CaptureType::Round;
    case CombinationKind::None: return CaptureType::None;
    default: return CaptureType::Odd;
  }
}

// The combination the card completes, if it is odd (round); out receives any combination found.
bool canMakeOddCombination(unsigned seat, CardCollection hand, Card card, CardCollection& out);
bool canMakeRoundCombination(unsigned seat, CardCollection hand, Card card, CardCollection& out);
// How the seat could claim the card: out receives the combination, table card included.
CaptureType canCapture(unsigned hostSeat, unsigned seat, bool drawn, const State& state, Card card,
                       CardCollection& out);
// The claim of a seat's hand on the card, without the state (what canCapture decides).
CaptureType findCaptureType(CardCollection hand, Card card, CardCollection& out);
// Validates a submission chosen by the user: subset of the hand plus the table card.
bool canSubmit(Card card, CardCollection hand, CardCollection subset, CardCollection& out);
// Any legal submission of the card from the hand.
bool hasSubmittion(Card card, CardCollection hand, CardCollection& out);

}  // namespace engine::vesko
