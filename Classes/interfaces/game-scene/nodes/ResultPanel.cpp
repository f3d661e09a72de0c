/*
 * Shows who won a finished game, the winning hand and the balance of seat 0. A finished game or a
 * refresh to a finished state calls present(), while a new game or a refresh to a running one
 * calls dismiss(). present() finds the winning seat, sets the texts and has layOutHand() rebuild
 * the card groups, then fades the panel in. A winner_ of 4 or more means that no seat won.
 */
#include "Classes/interfaces/game-scene/nodes/ResultPanel.h"

#include "Classes/GameUtility.h"
#include "Classes/common/TextKeys.h"
#include "Classes/interfaces/game-scene/TableServices.h"
#include "Classes/interfaces/game-scene/nodes/PlayerProfiles.h"
#include "engine/vesko/Combinations.h"
#include "engine/vesko/Controller.h"
#include "engine/vesko/StateEvents.h"
#include "platform/actions/InstantActions.h"
#include "platform/actions/IntervalActions.h"

namespace vesko {

using namespace platform;
namespace ev = engine::core;
using engine::vesko::CardCollection;
using engine::vesko::PlayerRanking;

namespace {
constexpr float kCardWidth = 40 * ResultPanel::kCardScale;  // a face is 40 by 100 design units
constexpr float kCardHeight = 100 * ResultPanel::kCardScale;
// Each further card starts 55 percent of a card width after the one before, so neighbours overlap.
constexpr float kStepInGroup = 0.55f * kCardWidth;
constexpr float kGapBetweenGroups = 6;
}  // namespace

ResultPanel* ResultPanel::create() { return createInitialised<ResultPanel>(); }

bool ResultPanel::init() {
  if (!Widget::init()) return false;
  // Lets the fade in present() carry over to the background, texts and cards.
  setCascadeOpacityEnabled(true);
  background_ = LayerColor::create(Color4B(12, 28, 18, 215), kWidth, kHeight);
  background_->setPosition(Vec2(kLeft, kBottom));
  addChild(background_);
  const float centre = kLeft + kWidth / 2;
  title_ = createTableLabel(14, Color4B(255, 214, 64, 255));
  title_->setPosition(Vec2(centre, kBottom + kHeight - 13));
  addChild(title_, 2);
  handCaption_ = createTableLabel(7, Color4B(220, 230, 220, 255));
  handCaption_->setKey(text_key::kTableResultWinningHand);
  handCaption_->setPosition(Vec2(centre, kBottom + kHeight - 28));
  addChild(handCaption_, 2);
  hand_ = Node::create();
  hand_->setPosition(Vec2(centre, kBottom + 41));
  addChild(hand_, 2);
  balance_ = createTableLabel(10, Color4B::WHITE);
  balance_->setPosition(Vec2(centre, kBottom + 11));
  addChild(balance_, 2);
  setVisible(false);
  return true;
}

void ResultPanel::listen() {
  listeners().addListener<ev::NewGameListener>(
      [this](unsigned, unsigned, ev::HandArray, const ev::DeckVector&) { dismiss(); });
  // After the seats have settled their chips (the points come before the game's end).
  listeners().addListener<ev::GameOverListener>([this] {
    // The event carries no state, so it is read from the current controller; without one the panel
    // stays as it is.
    if (engine::vesko::Controller* controller = table::currentController())
      if (const engine::vesko::State* state = controller->getCurrentState()) present(*state);
  });
  listeners().addListener<ev::RefreshListener>([this](const engine::vesko::State& state) {
    if (state.isOver())
      present(state);
    else
      dismiss();
  });
}

void ResultPanel::dismiss() {
  // Ends a fade that is still running before the panel is hidden.
  stopAllActions();
  setVisible(false);
  winner_ = 0xFFFFFFFFu;
}

void ResultPanel::present(const engine::vesko::State& state) {
  if (!state.isOver()) return;
  winner_ = 0xFFFFFFFFu;
  for (unsigned seat = 0; seat < 4; ++seat)
    if (state.getPlayerState(seat).getRanking() == PlayerRanking::Win) winner_ = seat;
  // Seat 0 gets its own title. Seats 1 to 3 use a profile name, with the remainder keeping the
  // index inside the name table.
  if (winner_ == 0)
    title_->setKey(text_key::kTableResultYouWin);
  else if (winner_ < 4)
    title_->setKey(text_key::kTableResultWinner,
                   {get_built_in_player_name(table::getOpponentProfile(winner_) % get_built_in_player_count())});
  else
    title_->setKey(text_key::kTableResultTie);
  handCaption_->setVisible(winner_ < 4);
  layOutHand(state, winner_);
  balance_->setKey(text_key::kTableResultBalance, {table::formatMoney(table::getBalance(0), false)});
  // A second present() during the fade would otherwise run two fades at once.
  stopAllActions();
  setVisible(true);
  // A short fade, so the panel arrives after the seats' badges rather than before them.
  setOpacity(0);
  runAction(FadeIn::create(0.3f));
}

void ResultPanel::layOutHand(const engine::vesko::State& state, unsigned seat) {
  // Emptied before the seat test, so a tie leaves no cards of an earlier winner behind.
  hand_->removeAllChildren();
  groups_.clear();
  if (seat >= 4) return;
  // The captured combinations, then the hand's own as it decomposes, then the generals.
  std::vector<CardCollection> combinations;
  const auto& player = state.getPlayerState(seat);
  for (const CardCollection& c : player.getVeskoCollection()) combinations.push_back(c);
  CardCollection rest;
  engine::vesko::CombinationList inHand;
  engine::vesko::findCombinationCollection(player.getCardCollection(), rest, inHand);
  for (const CardCollection& c : inHand) combinations.push_back(c);
  if (rest.size() != 0) combinations.push_back(rest);
  // A group of n cards spans 1 + 0.55 * (n - 1) card widths: three cards take 2.1, two take 1.55.
  // The gap counted after the last group is taken off again below.
  float width = 0;
  for (const CardCollection& c : combinations)
    width += kCardWidth + kStepInGroup * static_cast<float>(c.size() - 1) + kGapBetweenGroups;
  width -= kGapBetweenGroups;
  // Wider than the panel: squeeze the groups together rather than leave it.
  const float squeeze = width > kWidth - 12 ? (kWidth - 12) / width : 1.0f;
  float x = -width * squeeze / 2;
  for (const CardCollection& c : combinations) {
    CardSpriteCollection* group = CardSpriteCollection::create();
    group->setScale(kCardScale * squeeze);
    // The group's own scale applies to its step, so dividing by kCardScale gives 22 unscaled units
    // (0.55 of 40), which the squeeze then shrinks along with the cards.
    group->setMaxWidthDelta(kStepInGroup / kCardScale);
    group->setMaxWidth(10000);
    group->setCardCollection(c);
    group->rearrange(0, CardSpriteCollection::getDefaultCardComparator());
    group->setPosition(Vec2(x, -kCardHeight * squeeze / 2));
    hand_->addChild(group);
    groups_.push_back(group);
    x += (kCardWidth + kStepInGroup * static_cast<float>(c.size() - 1) + kGapBetweenGroups) * squeeze;
  }
}

}  // namespace vesko
