#include "engine/vesko/CardPlayerProtocol.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/vesko/State.h"
#include "engine/vesko/xform/CardPosition.h"

namespace {

using engine::core::Transformation;
using engine::vesko::Card;

// A seat that places card n at x = n, so that the answer shows which card was asked.
class Seat : public engine::vesko::CardPlayerProtocol {
 public:
  void onDealingCardStarted() override {}
  void onDealingCardFinished() override {}
  Transformation getCardTransformation(const Card& card) const override {
    return Transformation(90.0f, 0.5f, static_cast<float>(card.getNumber()), 2.0f);
  }
  void onCardDealt(unsigned int, const Card&) override {}
};

TEST(CardPlayerProtocol, ACardPositionIsAnsweredWithThatCardsPlacement) {
  const Seat seat;
  const Transformation placement = seat.getTransformation(engine::vesko::xform::CardPosition(Card(37)));
  EXPECT_EQ(placement, Transformation(90.0f, 0.5f, 37.0f, 2.0f));
}

TEST(CardPlayerProtocol, AnyOtherQuestionThrows) {
  struct Elsewhere : engine::core::TransformationArgumentProtocol {};
  const Seat seat;
  try {
    seat.getTransformation(Elsewhere());
    FAIL() << "no exception";
  } catch (const std::runtime_error& error) {
    EXPECT_EQ(std::string(error.what()), "card_player_protocol");
  }
}

// The table's seats override the index operations to follow their seat; the manager
// and the dealing reach them only through the card-type-free base.
TEST(CardPlayerProtocol, SeatIndexChangesReachTheSeatThroughItsBase) {
  class FollowingSeat : public Seat {
   public:
    std::vector<std::string> calls;
    void setPlayerIndex(unsigned int index) override {
      Seat::setPlayerIndex(index);
      calls.push_back("set " + std::to_string(index));
    }
    void resetPlayerIndex() override {
      Seat::resetPlayerIndex();
      calls.push_back("reset");
    }
  };
  FollowingSeat seat;
  engine::core::detail::CardPlayerProtocolBase& base = seat;
  // Not at the table yet: the index is the rules' "no seat".
  static_assert(engine::core::PlayerIndexProtocol::NoPlayerIndex == engine::vesko::State::NoPlayer);
  EXPECT_EQ(base.getPlayerIndex(), engine::vesko::State::NoPlayer);
  base.setPlayerIndex(3);
  EXPECT_EQ(seat.getPlayerIndex(), 3u);
  base.resetPlayerIndex();
  EXPECT_EQ(seat.getPlayerIndex(), engine::vesko::State::NoPlayer);
  EXPECT_EQ(seat.calls, (std::vector<std::string>{"set 3", "reset"}));
}

// Placements are compared field by field (the card-position test above relies on it);
// the default is the identity: no turn, unit scale, the origin.
TEST(Transformation, ComparesEveryFieldAndDefaultsToTheIdentity) {
  constexpr Transformation identity;
  EXPECT_EQ(identity, Transformation(0.0f, 1.0f, 0.0f, 0.0f));
  const Transformation reference(90.0f, 0.5f, 37.0f, 2.0f);
  for (const Transformation& other :
       {Transformation(91.0f, 0.5f, 37.0f, 2.0f), Transformation(90.0f, 0.6f, 37.0f, 2.0f),
        Transformation(90.0f, 0.5f, 38.0f, 2.0f), Transformation(90.0f, 0.5f, 37.0f, 3.0f)}) {
    EXPECT_NE(other, reference);
  }
  EXPECT_EQ(Transformation(reference), reference);
}

}  // namespace
