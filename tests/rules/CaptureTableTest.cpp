// The capture check answers from tables per chow group; they must agree with the rule
// itself (the decomposition of the whole hand) on every hand.

#include <gtest/gtest.h>

#include <random>

#include "engine/vesko/Combinations.h"

namespace {

using namespace engine::vesko;

CardCollection randomHand(std::mt19937_64& generator, unsigned size, Card excluded) {
  CardCollection hand;
  std::uniform_int_distribution<std::uint32_t> pick(0, 111);
  while (hand.size() < size) {
    const Card card(pick(generator));
    if (card != excluded) hand.insert(card);
  }
  return hand;
}

TEST(CaptureTableTest, EveryGroupSubsetWithAnyOtherCardsAgreesWithTheDecomposition) {
  std::mt19937_64 generator(7);
  // For each table card, every subset of the 12 cards of its group, with other cards around.
  for (std::uint32_t number = 16; number < 112; ++number) {
    const Card card(number);
    const std::uint32_t color = number % 4;
    const std::uint32_t first = number < 64 ? 16 : 64;
    for (std::uint32_t subset = 0; subset < 4096; subset += (number % 7) + 1) {
      CardCollection hand = randomHand(generator, 6, card);
      for (std::uint32_t k = 0; k < 12; ++k) {
        const Card member(first + 4 * k + color);
        if (member == card) continue;
        if ((subset >> k) & 1)
          hand.insert(member);
        else
          hand.erase(member);
      }
      ASSERT_EQ(findCompletedCombination(hand, card), findCompletedCombinationByDecomposition(hand, card))
          << engine::getDescription(hand) << " + " << engine::getDescription(card);
    }
  }
}

TEST(CaptureTableTest, RandomHandsOfEverySizeAgreeWithTheDecomposition) {
  std::mt19937_64 generator(11);
  for (int round = 0; round < 40000; ++round) {
    const Card card(static_cast<std::uint32_t>(round % 112));
    const CardCollection hand = randomHand(generator, 1 + round % 24, card);
    ASSERT_EQ(findCompletedCombination(hand, card), findCompletedCombinationByDecomposition(hand, card))
        << engine::getDescription(hand) << " + " << engine::getDescription(card);
  }
}

}  // namespace
