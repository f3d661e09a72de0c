#pragma once
// Why a seat's chosen cards cannot be played or cannot take the table card. The table
// offers a button only while the answer is None and otherwise names the reason, so the
// person learns the rule instead of meeting a grey button. The answers follow the same
// rules the commands and State::submit apply: canSubmit's steps in its order, then the
// priority of claims (the host and the seat after it may take with any combination, the
// two others only with a Pong or a Kong over an odd claim; a claim that leaves a rounding
// hand takes the card from any seat). Plain functions of the state; they allocate nothing.

#include <cstdint>

#include "engine/vesko/CardTypes.h"

namespace engine::vesko {

class State;

enum class SubmitRefusal : std::uint8_t {
  None = 0,  // the claim would be recorded (or wins)
  NotAsked,  // the seat is not the one to answer a card on the table
  NothingSelected,  // no card chosen
  NotInHand,  // a chosen card is not in the seat's hand
  BreaksKong,  // a chosen card belongs to a Kong of one colour
  BreaksPong,  // a chosen card belongs to a Pong of one colour, the choice is not that Pong
  NotACombination,  // the choice with the table card makes no combination
  AddsOddCards,  // taking this way leaves more odd cards in the hand
  BreaksChow,  // a chosen Pair shares a card with a chow of the hand (the odd-card step
               // refuses every such choice met so far; kept for the rule's full order)
  OnlyNextSeatTakesOdd,  // a Pair or a chow, and the seat is neither the host nor the seat after it
  ClaimedBefore,  // an earlier claim of this cycle has priority
  WinningClaimMade,  // a seat has already won with this card
};

enum class PlayRefusal : std::uint8_t {
  None = 0,
  NotAsked,  // the seat is not the one to play
  NothingSelected,  // no card chosen
  SeveralSelected,  // more than one card chosen
  NotInHand,
  General,  // generals are never played
  PartOfKong,  // a Kong of one colour stays together in the hand
};

// Whether `seat` may take the table card with the chosen hand cards (the table card not included).
SubmitRefusal whySubmitRefused(const State& state, unsigned seat, CardCollection selected);
// Whether `seat` may play the chosen cards.
PlayRefusal whyPlayRefused(const State& state, unsigned seat, CardCollection selected);

}  // namespace engine::vesko
