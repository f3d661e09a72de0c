#include "engine/vesko/CardPlayerProtocol.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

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

TEST(CardPlayerProtocol, TheSeatIndexStartsUnsetAndCanBeReset) {
    Seat seat;
    EXPECT_EQ(seat.getPlayerIndex(), static_cast<unsigned int>(-1));
    seat.setPlayerIndex(3);
    EXPECT_EQ(seat.getPlayerIndex(), 3u);
    seat.resetPlayerIndex();
    EXPECT_EQ(seat.getPlayerIndex(), static_cast<unsigned int>(-1));
}

TEST(Transformation, DefaultsToTheIdentityPlacement) {
    constexpr Transformation identity;
    EXPECT_EQ(identity.getWorldRotation(), 0.0f);
    EXPECT_EQ(identity.getWorldScale(), 1.0f);
    EXPECT_EQ(identity.getWorldPositionX(), 0.0f);
    EXPECT_EQ(identity.getWorldPositionY(), 0.0f);
}

} // namespace
