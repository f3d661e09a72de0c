/*
 * Explains to a seat why its chosen cards are refused, without changing the state.
 * whySubmitRefused first checks turn, choice and ownership, then asks canSubmit; whyNotSubmittable
 * repeats its steps only after a refusal, to name the one that failed. A choice that passes is
 * then held against the claim already recorded in the state. whyPlayRefused needs only the hand.
 */
#include "engine/vesko/MoveOffers.h"

#include "engine/vesko/CaptureRules.h"
#include "engine/vesko/Combinations.h"
#include "engine/vesko/State.h"

namespace engine::vesko {

namespace {

bool intersectsAny(const CombinationList& combinations, CardCollection cards) {
  for (const CardCollection& c : combinations) {
    if (c.intersects(cards)) {
      return true;
    }
  }
  return false;
}

// The step of canSubmit that refuses, in canSubmit's order.
SubmitRefusal whyNotSubmittable(Card card, CardCollection hand, CardCollection subset) {
  if (intersectsAny(findKongSameColorCollection(hand), subset)) {
    return SubmitRefusal::BreaksKong;
  }
  // Unlike the Kong step, this one lets a choice through when it is itself a Pong.
  if (!isPongCombination(subset) && intersectsAny(findPongSameColorCollection(hand), subset)) {
    return SubmitRefusal::BreaksPong;
  }
  if (!isCombination(subset | CardCollection::ofCard(card))) {
    return SubmitRefusal::NotACombination;
  }
  // Equal counts pass. A hand with 2 odd cards may keep 2 after the choice, but 3 is refused.
  if (getNumberOfOddCards(hand - subset) > getNumberOfOddCards(hand)) {
    return SubmitRefusal::AddsOddCards;
  }
  return SubmitRefusal::BreaksChow;
}

}  // namespace

SubmitRefusal whySubmitRefused(const State& state, unsigned seat, CardCollection selected) {
  const Card card = state.getTableCard();
  if (seat >= 4 || state.getNextPlayerIndex() != seat || card == Card::none()) {
    return SubmitRefusal::NotAsked;
  }
  if (selected.size() == 0) {
    return SubmitRefusal::NothingSelected;
  }
  const CardCollection hand = state.getPlayerState(seat).getCardCollection();
  // The difference keeps only chosen cards the hand lacks. The table card is refused too, because
  // it is added to the choice further down.
  if ((selected - hand).size() != 0 || selected.contain(card)) {
    return SubmitRefusal::NotInHand;
  }
  CardCollection accepted;
  if (!canSubmit(card, hand, selected, accepted)) {
    return whyNotSubmittable(card, hand, selected);
  }
  if (state.isWinning()) {
    return SubmitRefusal::WinningClaimMade;
  }
  const CardCollection submission = selected | CardCollection::ofCard(card);
  // Tested before the priority of claims, so an earlier claim does not block a seat that would
  // win.
  if (isRoundingCollection(hand - submission)) {
    return SubmitRefusal::None;
  }
  // The priority of State::submit.
  const CaptureType type = getCaptureType(submission);
  const CapturedData claim = state.getCapturedData();
  const bool noClaim = claim.first == -1;
  const unsigned host = state.getHostPlayerIndex();
  if (seat == host) {
    return noClaim ? SubmitRefusal::None : SubmitRefusal::ClaimedBefore;
  }
  if (host < 4 && seat == (host + 1) % 4) {
    return noClaim || type == CaptureType::Round ? SubmitRefusal::None : SubmitRefusal::ClaimedBefore;
  }
  if (type != CaptureType::Round) {
    return SubmitRefusal::OnlyNextSeatTakesOdd;
  }
  // With host 1, seat 3 may put a Pong over the chow of seat 2, but not over its Pong.
  return noClaim || claim.second == CaptureType::Odd ? SubmitRefusal::None : SubmitRefusal::ClaimedBefore;
}

PlayRefusal whyPlayRefused(const State& state, unsigned seat, CardCollection selected) {
  if (seat >= 4 || state.getNextPlayerIndex() != seat) {
    return PlayRefusal::NotAsked;
  }
  if (selected.size() == 0) {
    return PlayRefusal::NothingSelected;
  }
  if (selected.size() > 1) {
    return PlayRefusal::SeveralSelected;
  }
  const CardCollection hand = state.getPlayerState(seat).getCardCollection();
  // Ownership comes before the general and Kong steps, so those speak only about cards the seat
  // holds.
  if ((selected - hand).size() != 0) {
    return PlayRefusal::NotInHand;
  }
  if (selected.intersects(CardCollection::generals())) {
    return PlayRefusal::General;
  }
  if (intersectsAny(findKongSameColorCollection(hand), selected)) {
    return PlayRefusal::PartOfKong;
  }
  return PlayRefusal::None;
}

}  // namespace engine::vesko
