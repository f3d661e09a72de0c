// The seats: chips shown at the stake when points change, the pictures of the last
// combination and of the result, the built-in opponents, and the computer seats' fans
// and search budgets.

#include <gtest/gtest.h>

#include <array>

#include <cmath>
#include <set>

#include "Classes/interfaces/game-scene/TableServices.h"
#include "Classes/interfaces/game-scene/nodes/PlayerProfiles.h"
#include "engine/core/ControllerManager.h"
#include "engine/core/EventDispatcher.h"
#include "engine/vesko/StateEvents.h"
#include "game/ScriptedUser.h"
#include "tests/table/TableFixture.h"
#include "uvo/data/DataInfo.h"
#include "uvo/data/SettingKeys.h"

namespace vesko_test {
namespace {

using namespace platform;
namespace ev = engine::core;
using engine::vesko::Card;
using engine::vesko::CardCollection;

// Sends state events straight to the seats of a quiet table and compares what each seat then shows
// with the table's services: stake, balances, profiles and money format. Events go through
// dispatchEvent and not the queue, so a label or pile can be read on the next line without running
// a frame. Effects that take time are checked by running the clock to just before and just after
// the expected moment. Stake and balances are shared by the table, so a test that depends on exact
// amounts sets them before its event.
class Seat : public QuietTableFixture {
 protected:
  void deliver(ev::EventPointer event) { dispatcher().dispatchEvent(event); }
};

// The seat shows the chips of a points change at the stake; the balance is paid by the
// finished game's save (Settlement.h), so an event alone leaves it as it was.
TEST_F(Seat, PointsShowAsChipsAtTheDealtStakeAndNoLoserPaysMoreThanItHolds) {
  struct Case {
    const char* name;
    std::uint64_t level;
    unsigned seat;
    float points;
    std::array<std::int64_t, 4> balances;
    std::int64_t change;
  };
  // The change is points times stake, limited by what the payers hold. At level 0 the stake is
  // 10000, so 2.5 points give 25000. At level 5 it is 1000000: a loser of one point who holds
  // 400000 shows -400000. In the last case three points make each of the others owe 1000000, but
  // they hold 50000, 2000000 and 0, so the winner shows 50000 + 1000000 + 0 = 1050000.
  const Case cases[] = {
      {"WinnerAtTheSmallestStake", 0, 1, 3, {100000, 100000, 100000, 100000}, 30000},
      {"Loser", 0, 1, -1, {100000, 100000, 100000, 100000}, -10000},
      {"KongWinner", 0, 1, 6, {100000, 100000, 100000, 100000}, 60000},
      {"KongLoser", 0, 1, -2, {100000, 100000, 100000, 100000}, -20000},
      {"HighestStake", 7, 1, 1, {5000000, 100000, 5000000, 5000000}, 5000000},
      {"FractionalWin", 0, 2, 2.5f, {100000, 100000, 0, 100000}, 25000},
      {"FractionalLoss", 0, 2, -1.5f, {100000, 100000, 100000, 100000}, -15000},
      {"LoserPaysAtMostItsChips", 5, 3, -1, {0, 0, 0, 400000}, -400000},
      {"BrokeLoserPaysNothing", 0, 3, -1, {0, 0, 0, 0}, 0},
      {"WinnerTakesWhatTheOthersHold", 5, 0, 3, {0, 50000, 2000000, 0}, 1050000},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    vesko::table::setBettingLevel(c.level);
    // The chosen level counts only once it is fixed for the deal, so this call must follow
    // setBettingLevel; the balances must be in place before the event because they limit the
    // change.
    vesko::table::fixStakeForDeal();
    for (unsigned seat = 0; seat < 4; ++seat) vesko::table::setBalance(seat, c.balances[seat]);
    deliver(std::make_unique<ev::PointsChangedEvent>(c.seat, c.seat, c.points));
    // The two seat getters return different types, so one branch is cast to give the conditional
    // the common base type.
    const vesko::CardPlayer* player = c.seat == 0 ? static_cast<const vesko::CardPlayer*>(user()) : ai(c.seat);
    // A label is required even for the broke loser, whose change is 0 chips; only an event of zero
    // points shows none.
    ASSERT_NE(player->getFloatingPointsLabel(), nullptr);
    EXPECT_EQ(player->getFloatingPointsLabel()->getString(), vesko::table::formatMoney(c.change, true))
        << c.points << " at level " << c.level;
    EXPECT_EQ(vesko::table::getBalance(c.seat), c.balances[c.seat]) << "only a finished game pays";
  }
}

TEST_F(Seat, TruncationTowardZeroOfFractionalPoints) {
  const std::int64_t stake = vesko::table::getStake();
  // At a stake of 10000 the last value is worth 0.5 chips, which is cut to 0 and still gets a
  // label. The expected text applies no limit for what the seats hold, so the balances in force
  // must cover these amounts.
  const float points[] = {2.5f, -1.5f, 0.00005f};
  for (float p : points) {
    deliver(std::make_unique<ev::PointsChangedEvent>(2u, 2u, p));
    EXPECT_EQ(ai(2)->getFloatingPointsLabel()->getString(),
              vesko::table::formatMoney(static_cast<std::int64_t>(std::trunc(p * static_cast<float>(stake))), true))
        << p;
  }
}

TEST_F(Seat, AStakeChosenDuringTheGameDoesNotChangeItsSettlement) {
  vesko::table::setBettingLevel(0);
  vesko::table::fixStakeForDeal();  // dealt at 10K
  vesko::table::setBettingLevel(5);  // 1M chosen half-way
  // Every seat can pay in full at either stake, so no limit hides the result: three points show
  // 30000 at the dealt stake but would show 3000000 at the newly chosen one.
  for (unsigned seat = 0; seat < 4; ++seat) vesko::table::setBalance(seat, 5000000);
  deliver(std::make_unique<ev::PointsChangedEvent>(1u, 1u, 3.0f));
  ASSERT_NE(ai(1)->getFloatingPointsLabel(), nullptr);
  EXPECT_EQ(ai(1)->getFloatingPointsLabel()->getString(), vesko::table::formatMoney(30000, true));
  EXPECT_EQ(vesko::table::getStake(), 10000);
  EXPECT_EQ(vesko::table::getSelectedStake(), 1000000) << "the next deal takes it";
}

TEST_F(Seat, ZeroPointsChangeNothingAndASecondChangeReplacesTheLabel) {
  vesko::table::setBettingLevel(0);
  vesko::table::fixStakeForDeal();
  for (unsigned seat = 0; seat < 4; ++seat) vesko::table::setBalance(seat, 100000);
  // Far less than the 10000 that one lost point costs, so the loss below is cut to 500.
  vesko::table::setBalance(3, 500);
  deliver(std::make_unique<ev::PointsChangedEvent>(3u, 3u, 0.0f));
  EXPECT_EQ(vesko::table::getBalance(3), 500);
  EXPECT_EQ(ai(3)->getFloatingPointsLabel(), nullptr);
  deliver(std::make_unique<ev::PointsChangedEvent>(3u, 3u, 1.0f));
  deliver(std::make_unique<ev::PointsChangedEvent>(3u, 3u, -1.0f));
  int labels = 0;
  // Counting the children by name catches an earlier label left on the seat, which the getter
  // alone would not reveal.
  for (Node* child : ai(3)->getChildren()) labels += child->getName() == "pointsLabel";
  EXPECT_EQ(labels, 1);
  EXPECT_EQ(ai(3)->getFloatingPointsLabel()->getString(), "-500") << "a loser pays at most what it holds";
  EXPECT_EQ(vesko::table::getBalance(3), 500);
}

TEST_F(Seat, TheLastClaimShowsItsPictureAndAPassShowsBo) {
  struct Case {
    CardCollection collection;
    const char* frame;  // empty: hidden
  };
  // Copies of one piece lie four card numbers apart, so 16, 20 and 24 are three alike, while 0, 1
  // and 2 are the same piece in three colours.
  const Case cases[] = {
      {CardCollection(), "Bo.png"},
      {CardCollection::of({16, 20, 24, 28}), "GhepQuan.png"},  // four copies of one horse
      {CardCollection::of({16, 20, 24}), "GhepKhap.png"},
      {CardCollection::of({96, 80, 64}), "GhepLe.png"},  // general, advisor, elephant of colour 0
      {CardCollection::of({0, 1, 2}), "GhepBo3Tot.png"},
      {CardCollection::of({0, 1, 2, 3}), "GhepBo4Tot.png"},
      {CardCollection::of({16, 20}), "GhepDoi.png"},
      {CardCollection::of({16, 33}), ""},
  };
  for (const Case& c : cases) {
    ai(1)->showCombineType(c.collection);
    EXPECT_EQ(ai(1)->getCombineTypeSprite()->isVisible(), *c.frame != 0) << c.frame;
    if (*c.frame) {
      EXPECT_EQ(ai(1)->getCombineTypeFrame(), c.frame);
    }
  }
  deliver(std::make_unique<ev::CardPassedEvent>(1u, 1u, CardCollection()));
  EXPECT_EQ(ai(1)->getCombineTypeFrame(), "Bo.png");
  // The new round does not clear the picture at once: it must still show after 0.9 s and be gone
  // after 1.1 s, which brackets the one-second delay.
  deliver(std::make_unique<ev::NewRoundEvent>());
  runFor(0.9f);
  EXPECT_TRUE(ai(1)->getCombineTypeSprite()->isVisible());
  runFor(0.2f);
  EXPECT_FALSE(ai(1)->getCombineTypeSprite()->isVisible()) << "hidden a second after the new round";
}

TEST_F(Seat, TheBadgeOfEachRanking) {
  struct Case {
    engine::vesko::PlayerRanking ranking;
    const char* frame;
    bool light;
  };
  const Case cases[] = {{engine::vesko::PlayerRanking::Win, "Thang.png", true},
                        {engine::vesko::PlayerRanking::Lose, "Thua.png", false},
                        {engine::vesko::PlayerRanking::Tie, "Hoa.png", false},
                        {engine::vesko::PlayerRanking::None, "", false}};
  for (const Case& c : cases) {
    auto* badge = ai(2)->getFinishingAnimation();
    badge->setRanking(c.ranking);
    // A frame of zero length lets the badge take up the new ranking without any animation time
    // passing.
    step(0);
    EXPECT_EQ(badge->getStatusFrame(), c.frame);
    EXPECT_EQ(badge->getStatusSprite()->isVisible(), *c.frame != 0);
    EXPECT_EQ(badge->getLightSprite()->isVisible(), c.light);
  }
}

TEST(Profiles, TwentyNamedOpponentsWithTheirAvatars) {
  EXPECT_EQ(vesko::get_built_in_player_count(), 20u);
  // Profile numbers start at 0 and picture numbers at 1, so profile 19 uses avatar-20.jpg and 20
  // is the first number out of range.
  EXPECT_EQ(vesko::get_sprite_frame_name_for_player(0), "avatar-1.jpg");
  EXPECT_EQ(vesko::get_sprite_frame_name_for_player(19), "avatar-20.jpg");
  EXPECT_THROW(vesko::get_sprite_frame_name_for_player(20), std::out_of_range);
  EXPECT_THROW(vesko::get_built_in_player_name(20), std::out_of_range);
  std::set<std::string> names;
  for (std::uint64_t i = 0; i < 20; ++i) names.insert(vesko::get_built_in_player_name(i));
  // The set drops duplicates, so a size of 20 means that no two opponents share a name.
  EXPECT_EQ(names.size(), 20u);
}

TEST_F(Seat, ASeatWithANegativeBalanceGetsANewOpponentAndAFreshBalance) {
  // Seats 0 to 3 get profiles 4 to 7, so seat 2 starts with 6. Its replacement must differ from
  // the other seats' 4, 5 and 7; drawing 6 again is not ruled out here.
  for (unsigned s = 0; s < 4; ++s) vesko::table::setOpponentProfile(s, s + 4);
  vesko::table::setBalance(2, -5);
  ai(2)->refreshProfile();
  const std::uint64_t profile = vesko::table::getOpponentProfile(2);
  EXPECT_NE(profile, 4u);
  EXPECT_NE(profile, 5u);
  EXPECT_NE(profile, 7u);
  const std::int64_t stake = vesko::table::getStake();
  const std::int64_t balance = vesko::table::getBalance(2);
  // The fresh balance is a whole number of stakes from 30 to 70; at a stake of 10000 that is
  // 300000 to 700000.
  EXPECT_EQ(balance % stake, 0);
  EXPECT_GE(balance, 30 * stake);
  EXPECT_LE(balance, 70 * stake);
  EXPECT_EQ(ai(2)->getAvatarSprite()->getAvatarFrame(), vesko::get_sprite_frame_name_for_player(profile));
}

TEST_F(Seat, TheFanAlwaysHasNineCardsAndTheWinnersFanOpensFromMinus250) {
  EXPECT_EQ(ai(1)->getFan()->getChildrenCount(), 9u);
  CardCollection hand;
  // Multiples of 5 from 0 to 100 give 21 different cards; a repeated one could leave the hand
  // short of the count checked below.
  for (std::uint32_t n = 0; n < 21; ++n) hand.insert(Card(n * 5));
  ai(1)->updateCardSpriteCollection(hand);
  ai(1)->presentWinningCards(true);
  // The rotations are compared only after the fan has had time to open.
  runFor(0.6f);
  const auto& shown = ai(1)->getShownCards()->getChildren();
  ASSERT_EQ(shown.size(), 21u);
  // Turning the short way, -250 degrees ends at the same place as 110.
  auto angle = [](float a) { return std::fmod(std::fmod(a, 360.0f) + 360.0f, 360.0f); };
  // The 21 cards have 20 gaps of 25 degrees, 500 in all, so a fan centred on zero starts at -250.
  // The helper maps each angle into 0 to 360, which makes turns of either direction comparable.
  EXPECT_NEAR(angle(shown.front()->getRotation()), angle(-250), 0.01);
  for (std::size_t i = 1; i < shown.size(); ++i)
    EXPECT_NEAR(angle(shown[i]->getRotation() - shown[i - 1]->getRotation()), 25, 0.01) << i;
}

// The cards of a seat's captured pile, left to right.
std::vector<Card> capturedPile(const vesko::CardPlayer* seat) {
  // The cards are copied out of the sprites, so a list taken before an event stays as it was when
  // the pile changes.
  std::vector<Card> cards;
  for (const vesko::CardSprite* sprite : seat->getCapturedCollection()->getCardSprites())
    cards.push_back(*sprite->getCard());
  return cards;
}

// Every seat keeps its pile alike: a redrawn table takes it from the state at once, and
// a capture joins it only once its cards have been gathered to the seat.
TEST_F(Seat, EveryCapturedPileFollowsTheStateAndJoinsACaptureOnceGathered) {
  // The predicate asks for a game in which both the person and computer seat 1 have captured
  // something, so the comparison covers a filled pile of each kind of seat.
  const engine::vesko::State finished = finishedGame([](const engine::vesko::State& s) {
    return !s.getPlayerState(0).getVeskoCollection().empty() && !s.getPlayerState(1).getVeskoCollection().empty();
  });
  // No frame runs between this event and the checks, so a pile that was filled by an animation
  // would fail them.
  deliver(std::make_unique<ev::RefreshEvent>(finished));
  for (unsigned seat = 0; seat < 4; ++seat)
    EXPECT_EQ(capturedPile(table()->getPlayer(seat)),
              vesko::toCardOrder(finished.getPlayerState(seat).getVeskoCollection()))
        << "seat " << seat;
  const CardCollection taken = CardCollection::of({3, 7});
  for (unsigned seat = 0; seat < 4; ++seat) {
    SCOPED_TRACE(seat);
    const vesko::CardPlayer* player = table()->getPlayer(seat);
    // Taken before the capture, this list is first the unchanged pile and later the start of the
    // grown one.
    std::vector<Card> expected = capturedPile(player);
    deliver(std::make_unique<ev::CardCapturedEvent>(seat, seat, Card(3), taken,
                                                    finished.getPlayerState(seat).getCardCollection()));
    // The cards take about two seconds to reach the seat: the pile must be unchanged at 1.9 s and
    // complete at 2.1 s.
    runFor(1.9f);
    EXPECT_EQ(capturedPile(player), expected) << "before the cards reached the seat";
    runFor(0.2f);
    // A capture goes to the right end in the order toCardOrder gives, leaving the earlier cards in
    // place.
    for (const Card& card : vesko::toCardOrder(taken)) expected.push_back(card);
    EXPECT_EQ(capturedPile(player), expected);
  }
}

// A higher difficulty gets a larger budget, and a level past the last one throws and is not
// clamped to 2.
TEST(AiBudget, TheDifficultyChoosesTheThinkingTime) {
  EXPECT_EQ(vesko::AiPlayer::thinkingBudget(0).count(), 25);
  EXPECT_EQ(vesko::AiPlayer::thinkingBudget(1).count(), 100);
  EXPECT_EQ(vesko::AiPlayer::thinkingBudget(2).count(), 500);
  EXPECT_THROW(vesko::AiPlayer::thinkingBudget(3), std::out_of_range);
}

}  // namespace
}  // namespace vesko_test

namespace vesko_test {
namespace {

// Built on the plain table fixture because a real game has to be dealt and played here, with a
// computer seat taking its turn.
class FairSeat : public TableFixture {};

TEST_F(FairSeat, TheFairOpponentsSettingReachesTheSearchAtTheNextTurn) {
  vesko::table::setDifficulty(0);
  ASSERT_NE(openTable(), nullptr);
  EXPECT_FALSE(controller()->isFairOpponents());
  // Set after the table has opened and its controller has been seen with the setting off, so only
  // a later reading of it can turn the controller's flag on.
  uvo::set<uvo::setting::FairOpponents>(true);
  finishDeal();
  // Play until a computer seat has been asked to think.
  game::ScriptedUser person([this](Vec2 p) { tap(p); });
  ASSERT_TRUE(runUntil(
      [&] {
        // The person has to keep moving too, or the game would stand still whenever seat 0 is to
        // act.
        person.act(user());
        // The index is -1, stored as the largest unsigned value, when there is no last player.
        // Testing only for a seat other than 0 would accept that value and end the run before a
        // computer seat had moved.
        return state()->getLastPlayerIndex() != static_cast<unsigned>(-1) && state()->getLastPlayerIndex() != 0;
      },
      20000, 1.0f / 30));
  EXPECT_TRUE(controller()->isFairOpponents());
}

}  // namespace
}  // namespace vesko_test
