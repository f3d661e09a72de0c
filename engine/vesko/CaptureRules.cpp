#include "engine/vesko/CaptureRules.h"

#include "engine/vesko/Combinations.h"
#include "engine/vesko/State.h"

namespace engine::vesko {

bool isRoundingCollection(CardCollection hand) {
    return (findLeftOverCards(hand) - CardCollection::generals()).empty();
}

unsigned getNumberOfOddCards(CardCollection hand) {
    return (findLeftOverCards(hand) - CardCollection::generals()).size();
}

CaptureType getCaptureType(CardCollection collection) {
    switch (getCombinationKind(collection)) {
    case CombinationKind::Kong:
    case CombinationKind::Pong: return CaptureType::Round;
    case CombinationKind::None: return CaptureType::None;
    default: return CaptureType::Odd;
    }
}

namespace {

// What the odd and the round tests accept; the empty set is neither.
bool isOddKind(CardCollection combination) { return getCaptureType(combination) == CaptureType::Odd; }
bool isRoundKind(CardCollection combination) { return getCaptureType(combination) == CaptureType::Round; }

} // namespace

bool canMakeOddCombination(unsigned, CardCollection hand, Card card, CardCollection& out) {
    findCombinations(hand, card, [&out](CardCollection combination) { out = combination; });
    return isOddKind(out);
}

bool canMakeRoundCombination(unsigned, CardCollection hand, Card card, CardCollection& out) {
    findCombinations(hand, card, [&out](CardCollection combination) { out = combination; });
    return isRoundKind(out);
}

CaptureType findCaptureType(CardCollection hand, Card card, CardCollection& out) {
    // The odd and the round test run the same search; one search serves both.
    findCombinations(hand, card, [&out](CardCollection combination) { out = combination; });
    if (isOddKind(out)) {
        return CaptureType::Odd;
    }
    if (isRoundKind(out)) {
        return CaptureType::Round;
    }
    return CaptureType::None;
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
            const bool chow = isChowTSTCombination(combination) || isChowXPMCombination(combination) || isChowChotCombination(combination);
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

} // namespace engine::vesko
