#pragma once
// Case rows that the rule suites share, each with the one check its rows make: the unit
// tests and the worked hands of the conformance suite ask the same questions of a hand.

#include <gtest/gtest.h>

#include "engine/core/CardTypes.h"
#include "engine/vesko/CaptureRules.h"
#include "engine/vesko/Combinations.h"
#include "tests/support/Cards.h"

namespace vesko_test {

// Whether a hand rounds (every card but the generals in a combination), and how many
// odd cards it leaves.
struct RoundingCase {
  const char* rule;
  Cards hand;
  bool rounding;
  unsigned oddCards;
};

inline void expectRounding(const RoundingCase& c) {
  EXPECT_EQ(engine::vesko::isRoundingCollection(c.hand), c.rounding) << c.rule;
  EXPECT_EQ(engine::vesko::getNumberOfOddCards(c.hand), c.oddCards) << c.rule;
}

// Whether a set of cards is one combination, and the points it counts.
struct KindCase {
  const char* rule;
  Cards cards;
  bool combination;
  unsigned points;
};

inline void expectKind(const KindCase& c) {
  EXPECT_EQ(engine::vesko::isCombination(c.cards), c.combination) << c.rule;
  EXPECT_EQ(engine::vesko::calculatePoints(c.cards), c.points) << c.rule;
}

// Whether the chosen cards of a hand may be submitted with the table's card, and the
// combination they make (empty when refused early).
struct SubmitCase {
  const char* rule;
  Cards hand;
  std::uint32_t card;
  Cards subset;
  bool accepted;
  Cards out;
};

inline void expectSubmit(const SubmitCase& c) {
  engine::vesko::CardCollection out;
  EXPECT_EQ(engine::vesko::canSubmit(engine::vesko::Card(c.card), c.hand, c.subset, out), c.accepted) << c.rule;
  EXPECT_EQ(out, engine::vesko::CardCollection(c.out)) << c.rule << ": got " << engine::getDescription(out);
}

}  // namespace vesko_test
