/*
 * Holds what every seat does with the state's events, whoever plays it: the ring of the seat to
 * move, the border of the cycle's leader, the picture of a claim or pass, the captured row and the
 * result with its chips. listen() connects the events to small handlers, and a refresh replays
 * them from a whole state instead of a single change. capturedOrder_ is the source of the captured
 * row, which is laid out again from it after each change.
 */
#include "Classes/interfaces/game-scene/nodes/CardPlayer.h"

#include <cmath>

#include "Classes/common/WordedPictures.h"
#include "Classes/interfaces/game-scene/Settlement.h"
#include "Classes/interfaces/game-scene/TableServices.h"
#include "engine/core/ControllerManager.h"
#include "engine/vesko/Combinations.h"
#include "engine/vesko/State.h"
#include "platform/actions/InstantActions.h"
#include "platform/actions/IntervalActions.h"

namespace vesko {

using namespace platform;
namespace ev = engine::core;
using engine::vesko::CardCollection;

namespace {
// The floating label is found again by this name, so a new game or a new result can remove the old
// one.
constexpr const char* kPointsLabelName = "pointsLabel";
}  // namespace

bool CardPlayer::initWithParams(unsigned seat) {
  if (!Widget::init()) return false;
  setPlayerIndex(seat);
  // A colour set on the seat does not spread to its cards and plate, which are tinted one by one.
  setCascadeColorEnabled(false);
  return true;
}

// Rows for a subclass to include in its own scene binding, as AiPlayer does. capturedCollection_
// is not among them, so a subclass that wants it must list it.
std::vector<uvo::MemberRow> CardPlayer::seatMembers() {
  using B = uvo::BindingOf<CardPlayer>;
  return {
      UVO_MEMBERS(avatarSprite_, pointsLabel_, finishingAnimation_, cardBackground_, widgetShowCard_, sprCombineType_)};
}

void CardPlayer::onSceneLoaded() {
  if (avatarSprite_) {
    // A light ring just outside the plate, unlike the gold border of the cycle's leader.
    turnMarker_ = Sprite::createWithSpriteFrameName("avatar-border.png");
    // An empty sprite stands in if the frame is not found, so the calls below have an object to
    // work on.
    if (!turnMarker_) turnMarker_ = Sprite::create();
    turnMarker_->setScale(1.16f);
    turnMarker_->setColor(Color3B(110, 235, 255));
    turnMarker_->setVisible(false);
    avatarSprite_->addChild(turnMarker_, 10);
  }
  if (pointsLabel_) pointsLabel_->setVisible(false);
  if (capturedCollection_) capturedCollection_->setMaxWidthDelta(30);
  if (sprCombineType_) sprCombineType_->setVisible(false);
  if (cardBackground_)
    cardBackground_->updateSpriteFrame("card-back-" + std::to_string(table::getCardBackStyle()) + ".png");
}

// The seat is registered with the controller manager only while it is on stage, from here to
// onExit().
void CardPlayer::onEnter() {
  StateListeningNode::onEnter();
  getControllerManager().setPlayer(getPlayerIndex(), this);
}

void CardPlayer::onExit() {
  // A table that replaced this one has registered its own seat here already.
  if (getControllerManager().getPlayer(getPlayerIndex()) == this)
    getControllerManager().resetPlayer(getPlayerIndex(), this);
  StateListeningNode::onExit();
}

void CardPlayer::onReceivedCardDeal() {
  if (cardBackground_ && !cardBackground_->isVisible()) cardBackground_->setVisible(true);
}

// Dealt cards aim at the card background with a small shift for the side seats: with the
// background at (100, 50), seat 1 gives (120, 50) and seat 2 gives (70, 60).
Vec2 CardPlayer::getCardDealPosition() const {
  Vec2 p = cardBackground_ ? cardBackground_->getPosition() : Vec2();
  switch (getPlayerIndex()) {
    case 1: return p + Vec2(20, 0);
    case 2: return p + Vec2(-30, 10);
    case 3: return p + Vec2(-20, 0);
    default: return p;
  }
}

void CardPlayer::listen() {
  listeners().addListener<ev::NewGameListener>(
      [this](unsigned, unsigned, ev::HandArray, const ev::DeckVector&) { onNewGame(0); });
  listeners().addListener<ev::NextTurnPlayListener>(
      [this](unsigned next, unsigned host, const CardCollection&) { onNextTurn(next, host); });
  listeners().addListener<ev::NextTurnDrawListener>(
      [this](unsigned next, unsigned host, const CardCollection&) { onNextTurn(next, host); });
  listeners().addListener<ev::NextTurnCapturedListener>([this](unsigned next, unsigned host, const engine::vesko::Card&,
                                                               const CardCollection&,
                                                               const CardCollection&) { onNextTurn(next, host); });
  listeners().addListener<ev::NextTurnSubmitOrPassListener>([this](unsigned next, unsigned host,
                                                                   const engine::vesko::Card&, const CardCollection&,
                                                                   const CardCollection&) { onNextTurn(next, host); });
  listeners().addListener<ev::PointsChangedListener>([this](unsigned seat, unsigned, float points) {
    // Seats whose points did not change show no label and settle nothing.
    if (!isMine(seat) || points == 0) return;
    // What this seat wins or pays, from the balances before the game; the chips are
    // paid when the finished game is saved, and whoever hears first pays.
    const std::int64_t change = table::settledChange(getPlayerIndex(), points);
    // The change is worked out before this call, since settling alters the balances it depends on.
    // onMoneyChanged() comes last because it shows the stored balance.
    table::settleCurrentGame();
    onMoneyChanged(change);
  });
  listeners().addListener<ev::FinishedListener>([this](unsigned seat, unsigned, engine::vesko::PlayerRanking ranking,
                                                       unsigned, const CardCollection&,
                                                       const engine::vesko::CombinationList&) {
    if (isMine(seat)) onFinished(ranking);
  });
  listeners().addListener<ev::GameOverListener>([this] { onGameOver(); });
  listeners().addListener<ev::RefreshListener>([this](const engine::vesko::State& state) {
    // The reset comes first, as it hides the ring and border that the lines below set again from
    // the state.
    onNewGame(0);
    if (avatarSprite_) {
      if (state.getHostPlayerIndex() == getPlayerIndex())
        avatarSprite_->showBorder();
      else
        avatarSprite_->hideBorder();
    }
    showTurnMarker(!state.isOver() && state.getNextPlayerIndex() == getPlayerIndex());
    // The picture of a claim stays only while the state still records it: an undone
    // submission takes its bubble with it.
    if (state.getCapturedData().first == static_cast<int>(getPlayerIndex()) && !state.isOver())
      showCombineType(state.getCapturedCombination());
    else
      hideCombineType();
    // This has to be last: onFinished() turns off the ring and border that may have just been set.
    const auto& mine = state.getPlayerState(getPlayerIndex());
    if (mine.isFinished()) onFinished(mine.getRanking());
  });
  listeners().addListener<ev::CardSubmitListener>([this](unsigned seat, unsigned, const CardCollection& collection) {
    if (isMine(seat)) showCombineType(collection);
  });
  listeners().addListener<ev::CardPassedListener>([this](unsigned seat, unsigned, const CardCollection&) {
    // An empty collection is how showCombineType() is told of a pass.
    if (isMine(seat)) showCombineType(CardCollection());
  });
  listeners().addListener<ev::NewRoundListener>([this] {
    // The claim or pass picture stays for one second after the round changes, so that it can still
    // be read.
    runAction(Sequence::create({DelayTime::create(1), CallFunc::create([this] { hideCombineType(); })}));
  });
}

void CardPlayer::onNewGame(unsigned) {
  removeChildByName(kPointsLabelName, true);
  showTurnMarker(false);
  if (finishingAnimation_) finishingAnimation_->setVisible(false);
  if (avatarSprite_) {
    avatarSprite_->hideBorder();
    avatarSprite_->setMoney(table::getBalance(getPlayerIndex()));
  }
}

void CardPlayer::clearCaptured() {
  if (capturedCollection_) {
    capturedCollection_->setVisible(true);
    capturedCollection_->removeAllCards();
  }
  capturedOrder_.clear();
}

// The action holds its own copy of the cards, because it runs two seconds later, when the event's
// collection may be gone. Each capture is ordered by itself and added at the end, so its cards
// stay together in the row.
void CardPlayer::joinCapturedLater(const CardCollection& cards) {
  runAction(Sequence::create({DelayTime::create(2), CallFunc::create([this, cards] {
                                for (const engine::vesko::Card& c : toCardOrder(cards)) capturedOrder_.push_back(c);
                                layOutCaptured();
                              })}));
}

// Replaces the order instead of adding to it, so a repeated refresh does not double the cards.
void CardPlayer::restoreCaptured(const engine::vesko::State& state) {
  capturedOrder_ = toCardOrder(state.getPlayerState(getPlayerIndex()).getVeskoCollection());
  layOutCaptured();
}

void CardPlayer::layOutCaptured() {
  if (capturedCollection_) capturedCollection_->setCardOrder(capturedOrder_, 0);
}

// A call that changes nothing returns early, so the pulses do not start again when the ring is
// already lit. Old actions are stopped first, and the opacity is put back to 255 because a stopped
// pulse may have left it as low as 130. The four fades last 1.8 seconds and end fully lit.
void CardPlayer::showTurnMarker(bool shown) {
  if (!turnMarker_ || turnMarker_->isVisible() == shown) return;
  turnMarker_->stopAllActions();
  turnMarker_->setVisible(shown);
  if (!shown) return;
  turnMarker_->setOpacity(255);
  // A few pulses catch the eye, then the ring stays lit: a table waiting for the person
  // draws no frames.
  turnMarker_->runAction(Sequence::create({FadeTo::create(0.45f, 130), FadeTo::create(0.45f, 255),
                                           FadeTo::create(0.45f, 130), FadeTo::create(0.45f, 255)}));
}

// Without a plate on the table, the place of the label in the scene is used, or the origin if
// there is no label either.
Vec2 CardPlayer::getPointsLabelPosition() const {
  if (!avatarSprite_ || !avatarSprite_->getParent()) return pointsLabel_ ? pointsLabel_->getPosition() : Vec2();
  // Just above the avatar plate, in the seat's space, wherever the plate was moved.
  const Vec2 world = avatarSprite_->convertToWorldSpace(Vec2(0, 34));
  return convertToNodeSpace(world);
}

// The two marks are independent: next gets the ring and host gets the border, and one seat can
// have both.
void CardPlayer::onNextTurn(unsigned next, unsigned host) {
  showTurnMarker(next == getPlayerIndex());
  if (!avatarSprite_) return;
  if (host == getPlayerIndex())
    avatarSprite_->showBorder();
  else
    avatarSprite_->hideBorder();
}

void CardPlayer::onGameOver() {
  hideCombineType();
  showTurnMarker(false);
}

void CardPlayer::onFinished(engine::vesko::PlayerRanking ranking) {
  showTurnMarker(false);
  if (avatarSprite_) avatarSprite_->hideBorder();
  if (finishingAnimation_) {
    finishingAnimation_->setRanking(ranking);
    finishingAnimation_->setVisible(true);
  }
}

void CardPlayer::onMoneyChanged(std::int64_t change) {
  removeChildByName(kPointsLabelName, true);
  if (pointsLabel_) {
    // The bound label is only a hidden pattern. Each result floats a clone of it, and the removal
    // above keeps at most one on the seat.
    PointsLabel* label = pointsLabel_->cloneLabel();
    label->setVisible(true);
    label->setPoints(change);
    label->runAnimation(3, 15, false);
    label->setName(kPointsLabelName);
    label->setPosition(getPointsLabelPosition());
    addChild(label, 45);
  }
  // Shows the balance the settlement stored with the finished game (Settlement.h).
  if (avatarSprite_) avatarSprite_->setMoney(table::getBalance(getPlayerIndex()));
}

PointsLabel* CardPlayer::getFloatingPointsLabel() const { return getChildByName<PointsLabel>(kPointsLabelName); }

// The tests run in order and the first match decides the picture, with the empty collection taken
// first as a pass. A collection that matches none hides the picture and clears the remembered
// frame name.
void CardPlayer::showCombineType(const CardCollection& c) {
  using namespace engine::vesko;
  const char* frame = nullptr;
  if (c.size() == 0)
    frame = "Bo.png";
  else if (isKongCombination(c))
    frame = "GhepQuan.png";
  else if (isPongCombination(c))
    frame = "GhepKhap.png";
  else if (isChowTSTCombination(c) || isChowXPMCombination(c))
    frame = "GhepLe.png";
  else if (isChowChotCombination(c))
    frame = "GhepBo3Tot.png";
  else if (isQuadChotCombination(c))
    frame = "GhepBo4Tot.png";
  else if (isPairCombination(c))
    frame = "GhepDoi.png";
  if (!sprCombineType_) return;
  if (!frame) {
    combineTypeFrame_.clear();
    sprCombineType_->setVisible(false);
    return;
  }
  combineTypeFrame_ = frame;
  sprCombineType_->setVisible(true);
  showWordedFrame(sprCombineType_, frame);
}

// Only the visibility changes; combineTypeFrame_ keeps the name of the last picture.
void CardPlayer::hideCombineType() {
  if (sprCombineType_) sprCombineType_->setVisible(false);
}

}  // namespace vesko
