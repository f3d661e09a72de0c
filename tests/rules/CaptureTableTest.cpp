// The capture check and the left-over cards answer from tables per chow group and from the
// soldiers' copy counts; they must agree with the rule itself (the decomposition of the
// whole hand) on every hand, in the portable form and in the one with popcnt/BMI2.

#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "engine/core/BitPopCount.h"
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

// Both forms of the completion, and the kind each one reports, against the decomposition.
void expectCompletionAgrees(CardCollection hand, Card card) {
  const CardCollection expected = findCompletedCombinationByDecomposition(hand, card);
  const Completion forms[2] = {detail::findCompletionPortable(hand, card),
                               detail::findCompletionWithBitInstructions(hand, card)};
  for (const Completion& completion : forms) {
    ASSERT_EQ(completion.combination, expected)
        << engine::getDescription(hand) << " + " << engine::getDescription(card);
    ASSERT_EQ(completion.kind, getCombinationKind(expected))
        << engine::getDescription(hand) << " + " << engine::getDescription(card);
  }
}

TEST(CaptureTableTest, EverySoldierSetAgreesWithTheDecompositionWithoutDecomposing) {
  std::mt19937_64 generator(5);
  for (std::uint32_t soldiers = 0; soldiers < 65536; ++soldiers) {
    // Other cards around the soldiers change nothing; a few of them ride along.
    const CardCollection others = randomHand(generator, soldiers % 9, Card(0)) - CardCollection::soldiers();
    const CardCollection hand = others | CardCollection(absl::uint128(soldiers));
    // One soldier of each colour, a different copy each time; a card already in the hand too.
    for (std::uint32_t color = 0; color < 4; ++color) {
      expectCompletionAgrees(hand, Card(4 * ((soldiers + color) % 4) + color));
    }
  }
}

TEST(CaptureTableTest, TableKindsAndBothFormsAgreeOnRandomHands) {
  std::mt19937_64 generator(13);
  for (int round = 0; round < 20000; ++round) {
    const Card card(static_cast<std::uint32_t>(round % 113));  // 112: no card
    expectCompletionAgrees(randomHand(generator, 1 + round % 24, card), card);
  }
}

// The left-over cards: every pattern of every group (soldiers included) with random cards
// in the other groups, and random whole hands, against the decomposition.
TEST(CaptureTableTest, LeftOverCardsPerGroupAgreeWithTheDecomposition) {
  std::mt19937_64 generator(17);
  struct Group {
    const char* name;
    CardCollection cards;
  };
  std::vector<Group> groups = {{"soldiers", CardCollection::soldiers()}};
  for (std::uint32_t color = 0; color < 4; ++color) {
    CardCollection horses, elephants;
    for (std::uint32_t k = 0; k < 12; ++k) {
      horses.insert(Card(16 + 4 * k + color));
      elephants.insert(Card(64 + 4 * k + color));
    }
    groups.push_back({"horse-cannon-chariot", horses});
    groups.push_back({"elephant-advisor-general", elephants});
  }
  unsigned roundPatterns = 0;
  for (const Group& group : groups) {
    const auto memberCards = engine::getCards<16>(group.cards);
    const std::vector<Card> members(memberCards.begin(), memberCards.end());
    const std::uint32_t patterns = 1u << members.size();
    for (std::uint32_t pattern = 0; pattern < patterns; ++pattern) {
      CardCollection hand = randomHand(generator, pattern % 13, Card::none()) - group.cards;
      for (std::size_t k = 0; k < members.size(); ++k) {
        if ((pattern >> k) & 1) hand.insert(members[k]);
      }
      const CardCollection expected = detail::findLeftOverCardsPortable(hand);
      ASSERT_EQ(detail::findLeftOverCardsWithBitInstructions(hand), expected)
          << group.name << ": " << engine::getDescription(hand);
      ASSERT_EQ(findLeftOverCards(hand), expected) << group.name << ": " << engine::getDescription(hand);
      // The rounding test, group by group, in both forms.
      const bool onlyGenerals = (expected - CardCollection::generals()).empty();
      ASSERT_EQ(detail::leavesOnlyGeneralsPortable(hand), onlyGenerals)
          << group.name << ": " << engine::getDescription(hand);
      ASSERT_EQ(detail::leavesOnlyGeneralsWithBitInstructions(hand), onlyGenerals)
          << group.name << ": " << engine::getDescription(hand);
      // This group alone, so that its pattern decides (random whole hands are rarely rounding).
      CardCollection alone = hand;
      for (const Group& other : groups) {
        if (&other != &group) alone -= other.cards;
      }
      const bool groupRound = (detail::findLeftOverCardsPortable(alone) - CardCollection::generals()).empty();
      ASSERT_EQ(detail::leavesOnlyGeneralsPortable(alone), groupRound)
          << group.name << ": " << engine::getDescription(alone);
      ASSERT_EQ(detail::leavesOnlyGeneralsWithBitInstructions(alone), groupRound)
          << group.name << ": " << engine::getDescription(alone);
      roundPatterns += groupRound ? 1 : 0;
    }
  }
  EXPECT_GT(roundPatterns, 1000u);  // the rounding patterns are really met
}

TEST(CaptureTableTest, CombinationKindsAgreeInBothForms) {
  std::mt19937_64 generator(19);
  for (int round = 0; round < 40000; ++round) {
    // Mostly sets of 2 to 4 cards of one group, where the kinds live, and some larger ones.
    const CardCollection hand = randomHand(generator, 1 + round % 6, Card::none());
    CardCollection set;
    for (const Card& card : engine::getCards<8>(hand)) {
      const std::uint32_t near = (card.getNumber() + 16 * (round % 3)) % 112;
      set.insert(round % 2 == 0 ? card : Card(near));
    }
    ASSERT_EQ(detail::getCombinationKindWithBitInstructions(set), detail::getCombinationKindPortable(set))
        << engine::getDescription(set);
  }
  // Every real combination kind is met in a full sweep of the soldier sets.
  for (std::uint32_t soldiers = 0; soldiers < 65536; ++soldiers) {
    const CardCollection set{absl::uint128(soldiers)};
    ASSERT_EQ(detail::getCombinationKindWithBitInstructions(set), detail::getCombinationKindPortable(set))
        << engine::getDescription(set);
  }
}

TEST(CaptureTableTest, TheHardwareFormIsChosenOnlyWhereTheCpuHasIt) {
#if VESKO_BIT_INSTRUCTIONS
  __builtin_cpu_init();
  if (!__builtin_cpu_supports("popcnt") || !__builtin_cpu_supports("bmi2")) {
    EXPECT_FALSE(engine::hasBitInstructions());
  }
#else
  EXPECT_FALSE(engine::hasBitInstructions());
#endif
  EXPECT_EQ(engine::hasBitInstructions(), engine::hasBitInstructions()) << "decided once";
}

}  // namespace
