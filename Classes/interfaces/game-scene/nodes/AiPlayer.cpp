/*
 * Drives a computer seat from the state's events. A turn event leads to think(), which puts up the
 * thinking sign and asks the controller to search; the events that report this seat's move take
 * the sign down and rebuild the hidden row and odd-card count. The hand exists twice: as sprites
 * in holdingCollection_, hidden during play, and as a fan of anonymous card backs that players
 * see. When the seat finishes, the fan goes and the row is shown, grouped by the order that
 * sortCollection() leaves in handOrder_.
 */
#include "Classes/interfaces/game-scene/nodes/AiPlayer.h"

#include <algorithm>
#include <array>
#include <stdexcept>

#include "Classes/GameUtility.h"
#include "Classes/interfaces/game-scene/TableServices.h"
#include "Classes/common/TextKeys.h"
#include "Classes/interfaces/game-scene/nodes/PlayerProfiles.h"
#include "engine/vesko/CaptureRules.h"
#include "engine/vesko/Controller.h"
#include "engine/vesko/command/Commands.h"
#include "platform/actions/InstantActions.h"
#include "platform/actions/IntervalActions.h"
#include "platform/base/Random.h"
#include "platform/director/Director.h"

namespace vesko {

using namespace platform;
namespace ev = engine::core;
using engine::vesko::Card;
using engine::vesko::CardCollection;

AiPlayer* AiPlayer::create(unsigned seat) {
  return createInitialisedBy<AiPlayer>([seat](AiPlayer& p) { return p.initWithParams(seat); });
}

// The handle is kept in a member because the watch lasts only as long as it does. The callback
// uses this, so it must not outlive the seat. It can also run before the scene is loaded, hence
// the null check on the marker.
bool AiPlayer::initWithParams(unsigned seat) {
  if (!CardPlayer::initWithParams(seat)) return false;
  settingsWatch_ = table::watchSettings([this](std::uint64_t id) {
    if (id == table::key::OddCardMarker && sprOddCard_) sprOddCard_->setVisible(table::isOddCardMarkerShown());
  });
  return true;
}

// Multiplies 500 ms by the share of the difficulty: 0 gives 25 ms, 1 gives 100 ms and 2 gives the
// full 500 ms. The bounds-checked at() is what throws for a larger value.
std::chrono::milliseconds AiPlayer::thinkingBudget(std::uint64_t difficulty) {
  static constexpr std::array<float, 3> kShare{0.05f, 0.2f, 1.0f};
  return std::chrono::milliseconds(static_cast<long long>(kShare.at(difficulty) * 500));
}

// Joins the rows every seat shares, from CardPlayer::seatMembers, with the members a computer seat
// adds.
const uvo::SceneBinding& AiPlayer::sceneBinding() const {
  UVO_SCENE_BINDING(AiPlayer, seatMembers(),
                    UVO_MEMBERS(infoLabel_, holdingCollection_, capturedCollection_, sprOddCard_, numberOfOdd_));
}

void AiPlayer::onSceneLoaded() {
  CardPlayer::onSceneLoaded();
  const float width = Director::getInstance()->getWinSize().width;
  if (holdingCollection_) {
    holdingCollection_->setMaxWidth(0.85f * width);
    holdingCollection_->setMaxWidthDelta(35);
  }
  // The fan is built in code, not bound from the scene, so fan_ is null until here and other
  // methods check it. It lies one layer below the card background, at the same spot.
  fan_ = Node::create();
  const int z = cardBackground_ ? cardBackground_->getLocalZOrder() - 1 : 0;
  addChild(fan_, z);
  if (cardBackground_) fan_->setPosition(cardBackground_->getPosition());
  // A quarter turn per seat: seat 1 gets -90 degrees, seat 2 -180 and seat 3 -270. The cards
  // inside can then use the same angles at every seat.
  fan_->setRotation(static_cast<float>(getPlayerIndex()) * -90.0f);
  // The label still receives a text description of the hand on each update, so it must stay hidden
  // or it would give the cards away.
  if (infoLabel_) infoLabel_->setVisible(false);
  thinkingLabel_ = createTableLabel(8, Color4B(255, 240, 200, 255));
  thinkingLabel_->setKey(text_key::kTableThinking);
  thinkingLabel_->setVisible(false);
  addChild(thinkingLabel_, 50);
}

// The sign is a child of the seat, not of the plate, so the plate's local point goes through world
// space into the seat's space. This is redone on every showing because updateAvatarPosition() can
// move the plate. A plate without a parent leaves the sign where it was.
void AiPlayer::showThinking(bool shown) {
  if (!thinkingLabel_) return;
  if (shown && avatarSprite_ && avatarSprite_->getParent()) {
    // Under the plate's balance, wherever the plate stands now.
    thinkingLabel_->setPosition(convertToNodeSpace(avatarSprite_->convertToWorldSpace(Vec2(0, -50))));
  }
  thinkingLabel_->setVisible(shown);
}

// Clearing the sign with the ring covers the cases where no move arrives: CardPlayer calls this
// with false on a new game, a game over and a finish. The sign is hidden even when the ring was
// already off, since the base method's early return does not reach this line.
void AiPlayer::showTurnMarker(bool shown) {
  CardPlayer::showTurnMarker(shown);
  if (!shown) showThinking(false);
}

// ---- profile ----

void AiPlayer::generateProfile() {
  // Profiles held by the three other seats are excluded, so no opponent appears twice. This seat's
  // own profile stays in the draw and may come up again.
  std::vector<std::uint64_t> taken;
  for (unsigned seat = 0; seat < 4; ++seat)
    if (seat != getPlayerIndex()) taken.push_back(table::getOpponentProfile(seat));
  std::vector<std::uint64_t> free;
  for (std::uint64_t i = 0; i < get_built_in_player_count(); ++i)
    if (std::find(taken.begin(), taken.end(), i) == taken.end()) free.push_back(i);
  // With no profile free the seat keeps the one it has. The return also protects the next line,
  // where size() - 1 would wrap round to a huge index.
  if (free.empty()) return;
  std::uniform_int_distribution<std::size_t> pick(0, free.size() - 1);
  table::setOpponentProfile(getPlayerIndex(), free[pick(getRandomEngine())]);
}

// A balance equal to the stake is enough to stay. A seat without an opponent reads below 0 and so
// is filled by the same test. At a stake of 1000, a seat holding 900 gets a newcomer with 30000 to
// 70000.
void AiPlayer::refreshProfile() {
  // An opponent who cannot cover the stake leaves; a new one takes the seat.
  if (table::getBalance(getPlayerIndex()) < table::getStake()) {
    generateProfile();
    table::setBalance(getPlayerIndex(), table::generateInitialMoney(table::getStake()));
  }
  if (!avatarSprite_) return;
  const std::uint64_t profile = table::getOpponentProfile(getPlayerIndex());
  avatarSprite_->setAvatarSprite(get_sprite_frame_name_for_player(profile));
  avatarSprite_->setPlayerName(get_built_in_player_name(profile));
  avatarSprite_->setMoney(table::getBalance(getPlayerIndex()));
}

// Moves the plate of seats 0 and 2 so that its right edge ends 10 units left of the cards. With
// the plate's edge at 120 and the cards starting at 100, it moves by 120 - 100 + 10 = 30, to 90.
// The visible row is measured if there is one, otherwise the card background, so call this again
// after either changes.
void AiPlayer::updateAvatarPosition() {
  if ((getPlayerIndex() != 0 && getPlayerIndex() != 2) || !avatarSprite_) return;
  Rect cards;
  if (holdingCollection_ && holdingCollection_->isVisible())
    cards = holdingCollection_->getBoundingBox();
  else if (cardBackground_)
    cards = cardBackground_->getBoundingBox();
  else
    return;
  const Rect avatar = avatarSprite_->getNodeToParentTransform().apply(cascadeBoundingBox(avatarSprite_, -1));
  avatarSprite_->setPositionX(avatarSprite_->getPositionX() - (avatar.getMaxX() - cards.getMinX() + 10));
}

// ---- hand ----

void AiPlayer::setNumberOfOdd(const CardCollection& hand) {
  if (numberOfOdd_) numberOfOdd_->setString(std::to_string(updateCounter(hand)));
}

unsigned AiPlayer::updateCounter(const CardCollection& hand) const { return engine::vesko::getNumberOfOddCards(hand); }

void AiPlayer::updateCardSpriteCollection(const CardCollection& hand) {
  if (holdingCollection_) holdingCollection_->setCardCollection(hand);
  if (infoLabel_) infoLabel_->setString(engine::getDescription(hand));
}

// Leaves the sorted order in handOrder_, which the callers then pass to rearrange() through
// orderComparator. Call it after the row holds the final hand, because the cards are read back
// from the sprites.
void AiPlayer::sortCollection() {
  if (!holdingCollection_) return;
  handOrder_.clear();
  for (CardSprite* s : holdingCollection_->getCardSprites()) handOrder_.push_back(*s->getCard());
  sortByCombinations(handOrder_, holdingCollection_->getCardCollection());
  CardCollection cards;
  for (const Card& c : handOrder_) cards.insert(c);
  holdingCollection_->setCardCollection(cards);
}

// The row is hidden before updateAvatarPosition() runs, so the plate is placed by the card
// background and not by the last game's open hand. The tint is reset too, as a loser's row was
// left grey.
void AiPlayer::onNewGame(const CardCollection& hand) {
  if (holdingCollection_) {
    holdingCollection_->setVisible(false);
    holdingCollection_->setColor(Color3B::WHITE);
  }
  if (capturedCollection_) capturedCollection_->setColor(kCapturedTint);
  clearCaptured();
  if (widgetShowCard_) widgetShowCard_->removeAllChildren();
  updateCardSpriteCollection(hand);
  updateAvatarPosition();
  refreshProfile();
  setNumberOfOdd(hand);
}

void AiPlayer::onGameOver() {
  if (cardBackground_) cardBackground_->setVisible(false);
  updateAvatarPosition();
  if (sprOddCard_) sprOddCard_->setVisible(false);
}

void AiPlayer::presentWinningCards(bool winner) {
  sortCollection();
  if (!holdingCollection_) return;
  holdingCollection_->rearrange(1, CardSpriteCollection::orderComparator(handOrder_));
  if (!widgetShowCard_) return;
  const auto& sprites = holdingCollection_->getCardSprites();
  const int n = static_cast<int>(sprites.size());
  // The halving is a whole-number division: five cards run from -50 to 50 degrees, four from -50
  // to 25. All start upright and open to their angle in half a second. onNewGame() removes them.
  float angle = -25.0f * static_cast<float>(n / 2);
  for (CardSprite* sprite : sprites) {
    CardSprite* shown = CardSprite::create(*sprite->getCard(), true);
    shown->setAnchorPoint(Vec2(0.5f, 0.05f));
    shown->setRotation(0);
    shown->setScale(0.5f);
    if (!winner) shown->setColor(kGreyedOut);
    widgetShowCard_->addChild(shown);
    shown->runAction(RotateTo::create(0.5f, angle));
    angle += 25;
  }
}

engine::core::Transformation AiPlayer::getCardTransformation(const Card&) const {
  return cardBackground_ ? cardBackground_->getTransformation() : engine::core::Transformation{};
}

// ---- dealing ----

void AiPlayer::onDealingCardStarted() {
  if (cardBackground_) cardBackground_->setVisible(false);
  if (fan_) fan_->removeAllChildren();
  if (sprOddCard_) sprOddCard_->setVisible(false);
}

void AiPlayer::onDealingCardFinished() {
  if (sprOddCard_) sprOddCard_->setVisible(table::isOddCardMarkerShown());
  if (cardBackground_) cardBackground_->setVisible(false);
  if (!fan_) return;
  fan_->removeAllChildren();
  // Nine backs at steps of 25 degrees run from -100 to 100, even about the fan's own direction.
  // The number is fixed and does not follow the size of the hand.
  for (int i = 0; i < kFanCards; ++i) {
    CardSprite* back = CardSprite::create();
    back->setScale(0.5f);
    back->setAnchorPoint(Vec2(0.5f, 0.05f));
    back->setRotation(0);
    fan_->addChild(back);
    back->runAction(RotateTo::create(0.5f, -100.0f + 25.0f * static_cast<float>(i)));
  }
}

// ---- events ----

void AiPlayer::think(std::chrono::milliseconds pace) {
  engine::vesko::Controller* controller = table::currentController();
  if (!controller) return;
  // Read at every turn, so a change in the settings applies from the next move on.
  controller->setFairOpponents(table::isFairOpponents());
  // The sign goes up before the request, so a move event can only come after it and will take it
  // down.
  showThinking(true);
  controller->think(getPlayerIndex(), thinkingBudget(table::getDifficulty()), pace);
}

// After every seat's listeners: the hidden hand, a search at each of this seat's turns,
// and the thinking sign until its move arrives.
void AiPlayer::listen() {
  CardPlayer::listen();
  listeners().addListener<ev::NewGameListener>([this](unsigned, unsigned, ev::HandArray hands, const ev::DeckVector&) {
    hideCombineType();
    onNewGame(hands.at(getPlayerIndex()));
  });
  listeners().addListener<ev::NextTurnPlayListener>([this](unsigned seat, unsigned, const CardCollection&) {
    // The last argument is the pace of the move: 1000 ms for a play, 250 ms for a draw and 500 ms
    // for a submit-or-pass decision.
    if (isMine(seat)) think(std::chrono::milliseconds(1000));
  });
  listeners().addListener<ev::NextTurnDrawListener>([this](unsigned seat, unsigned, const CardCollection&) {
    if (isMine(seat)) think(std::chrono::milliseconds(250));
  });
  // No search is needed here, because the combination to capture with is already recorded in the
  // state. The command is built from it and offered at once, and only processed if the controller
  // accepts it.
  listeners().addListener<ev::NextTurnCapturedListener>(
      [this](unsigned seat, unsigned, const Card& card, const CardCollection&, const CardCollection& recorded) {
        if (!isMine(seat)) return;
        engine::vesko::Controller* controller = table::currentController();
        const engine::vesko::command::Capture capture(card, recorded);
        if (controller && controller->canProcessCommand(capture)) controller->processCommand(capture);
      });
  listeners().addListener<ev::NextTurnSubmitOrPassListener>(
      [this](unsigned seat, unsigned, const Card&, const CardCollection&, const CardCollection&) {
        if (isMine(seat)) think(std::chrono::milliseconds(500));
      });
  listeners().addListener<ev::CardPlayedListener>(
      [this](unsigned seat, unsigned, const Card&, const CardCollection& hand) {
        if (!isMine(seat)) return;
        showThinking(false);
        updateCardSpriteCollection(hand);
        setNumberOfOdd(hand);
      });
  // Only the sign changes: the card drawn does not enter the hidden hand here.
  listeners().addListener<ev::CardDrawnListener>([this](unsigned seat, unsigned, const Card&, const ev::DeckVector&) {
    if (isMine(seat)) showThinking(false);
  });
  listeners().addListener<ev::CardCapturedListener>(
      [this](unsigned seat, unsigned, const Card&, const CardCollection& collection, const CardCollection& hand) {
        if (!isMine(seat)) return;
        // The hand loses its cards at once, while the captured row receives the combination two
        // seconds later through joinCapturedLater().
        updateCardSpriteCollection(hand);
        setNumberOfOdd(hand);
        joinCapturedLater(collection);
      },
      ev::ListenerPriority::First);
  listeners().addListener<ev::FinishedListener>([this](unsigned seat, unsigned, engine::vesko::PlayerRanking ranking,
                                                       unsigned, const CardCollection& hand,
                                                       const engine::vesko::CombinationList&) {
    if (!isMine(seat)) return;
    if (fan_) fan_->removeAllChildren();
    showThinking(false);
    updateCardSpriteCollection(hand);
    if (!holdingCollection_) return;
    // Every hand is shown face up in its row at the seat, combinations together; the
    // winner's stays bright (the result screen lays it out by its combinations), the
    // others are greyed. A fan would stand over the seat's plate and name.
    holdingCollection_->setVisible(true);
    holdingCollection_->setColor(ranking == engine::vesko::PlayerRanking::Win ? Color3B::WHITE : kGreyedOut);
    sortCollection();
    holdingCollection_->rearrange(0, CardSpriteCollection::orderComparator(handOrder_));
  });
  listeners().addListener<ev::GameOverListener>([this] { onGameOver(); });
  listeners().addListener<ev::RefreshListener>([this](const engine::vesko::State& state) {
    // onNewGame() empties the captured row, so restoreCaptured() must follow it. The last step
    // then sets the seat for a finished game or lays out the fan for one still running.
    onNewGame(state.getPlayerState(getPlayerIndex()).getCardCollection());
    restoreCaptured(state);
    if (state.isOver())
      onGameOver();
    else
      onDealingCardFinished();
  });
  listeners().addListener<ev::CardSubmitListener>([this](unsigned seat, unsigned, const CardCollection&) {
    if (isMine(seat)) showThinking(false);
  });
  listeners().addListener<ev::CardPassedListener>([this](unsigned seat, unsigned, const CardCollection&) {
    if (isMine(seat)) showThinking(false);
  });
}

}  // namespace vesko
