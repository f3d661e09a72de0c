#include "engine/vesko/CaptureRules.h"

#include "engine/vesko/Combinations.h"
#include "engine/vesko/State.h"

namespace engine::vesko {

namespace {

constexpr bool isSingleCard(std::uint64_t bits) { return bits != 0 && (bits & (bits - 1)) == 0; }

// A card belongs to a combination only together with a card of its own group: the
// soldiers, or the three pieces of its chow in its colour. A non-general card alone in
// its group makes a rounding hand impossible, which settles most hands without decomposing.
bool hasIsolatedCard(CardCollection hand) {
  const std::uint64_t low = absl::Uint128Low64(hand.getValue());
  const std::uint64_t high = absl::Uint128High64(hand.getValue());
  if (isSingleCard(low & 0xFFFFull)) {
    return true;
  }
  for (unsigned color = 0; color < 4; ++color) {
    // horses, cannons, chariots of this colour
    if (isSingleCard(low & (0x1111111111110000ull << color))) {
      return true;
    }
    // elephants, advisors, generals of this colour; a lone general needs no partner
    const std::uint64_t group = high & (0x0000111111111111ull << color);
    if (isSingleCard(group) && (group & 0x0000FFFF00000000ull) == 0) {
      return true;
    }
  }
  return false;
}

}  // namespace

bool isRoundingCollection(CardCollection hand) {
  if (hasIsolatedCard(hand)) {
    return false;
  }
  return leavesOnlyGenerals(hand);
}

unsigned getNumberOfOddCards(CardCollection hand) {
  return (findLeftOverCards(hand) - CardCollection::generals()).size();
}

CaptureType getCaptureType(CardCollection collection) { return getCaptureType(getCombinationKind(collection)); }

namespace {

// What the odd and the round tests accept; the empty set is neither.
bool isOddKind(CardCollection combination) { return getCaptureType(combination) == CaptureType::Odd; }
bool isRoundKind(CardCollection combination) { return getCaptureType(combination) == CaptureType::Round; }

}  // namespace

bool canMakeOddCombination(unsigned, CardCollection hand, Card card, CardCollection& out) {
  findCombinations(hand, card, [&out](CardCollection combination) { out = combination; });
  return isOddKind(out);
}

bool canMakeRoundCombination(unsigned, CardCollection hand, Card card, CardCollection& out) {
  findCombinations(hand, card, [&out](CardCollection combination) { out = combination; });
  return isRoundKind(out);
}

CaptureType findCaptureType(CardCollection hand, Card card, CardCollection& out) {
  // The odd and the round test run the same search, and the tables know the kind of what
  // they find; only when nothing is found does out (left as it was) need classifying.
  const Completion completion = findCompletion(hand, card);
  if (!completion.combination.empty()) {
    out = completion.combination;
    return getCaptureType(completion.kind);
  }
  return out.empty() ? CaptureType::None : getCaptureType(out);
}

CaptureType canCapture(unsigned, unsigned seat, bool, const State& state, Card card, CardCollection& out) {
  return findCaptureType(state.getPlayerState(seat).getCardCollection(), card, out);
}

bool canSubmit(Card card, CardCollection hand, CardCollection subset, CardCollection& out) {
  for (const CardCollection& kong : findKongSameColorCollection(hand)) {
    if (kong.intersects(subset)) {
      return false;
    }
  }
  if (!isPongCombination(subset)) {
    for (const CardCollection& pong : findPongSameColorCollection(hand)) {
      if (pong.intersects(subset)) {
        return false;
      }
    }
  }
  const CardCollection submission = subset | CardCollection::ofCard(card);
  if (!isCombination(submission)) {
    return false;
  }
  out = submission;
  if (getNumberOfOddCards(hand - subset) > getNumberOfOddCards(hand)) {
    out = CardCollection();
    return false;
  }
  if (isPairCombination(subset)) {
    CardCollection rest;
    CombinationList combinations;
    findCombinationCollection(hand, rest, combinations);
    for (const CardCollection& combination : combinations) {
      const bool chow =
          isChowTSTCombination(combination) || isChowXPMCombination(combination) || isChowChotCombination(combination);
      if (chow && combination.intersects(subset)) {
        return false;
      }
    }
  }
  return true;
}

bool hasSubmittion(Card card, CardCollection hand, CardCollection& out) {
  for (const CardCollection& combination : findAllCombinations(hand, card)) {
    if (combination.contain(card) && canSubmit(card, hand, combination.differentiate(card), out)) {
      return true;
    }
  }
  return false;
}

}  // namespace engine::vesko
