/*
 * Runs the person's seat, turning game events into buttons and hand changes, and touches into
 * commands. Events choose which buttons show and whether several cards may be selected. Touches
 * raise cards or drag them into a new order, and checkLegal then asks the rules whether the choice
 * is allowed. A button press hides the buttons and sends a command to the controller, whose events
 * update the hand. The order of cards lives in handOrder_ and is also saved in the settings, so a
 * continued game can restore it.
 */
#include "Classes/interfaces/game-scene/nodes/UserPlayer.h"

#include "Classes/common/MultilingualText.h"
#include "Classes/common/WordedPictures.h"

#include <algorithm>

#include "Classes/GameUtility.h"
#include "Classes/interfaces/game-scene/TableServices.h"
#include "engine/vesko/CaptureRules.h"
#include "engine/vesko/Combinations.h"
#include "Classes/common/TextKeys.h"
#include "engine/vesko/Controller.h"
#include "engine/vesko/MoveOffers.h"
#include "engine/vesko/command/Commands.h"
#include "platform/actions/InstantActions.h"
#include "platform/actions/IntervalActions.h"
#include "platform/director/Director.h"
#include "platform/events/EventDispatcher.h"
#include "platform/events/Touch.h"
#include "uvo/data/DataInfo.h"
#include "uvo/data/SettingKeys.h"

namespace vesko {

using namespace platform;
namespace ev = engine::core;
namespace cmd = engine::vesko::command;
using engine::vesko::Card;
using engine::vesko::CardCollection;

namespace {
// Tests in the sprite's own space, so a rotated or scaled card is hit by its real outline.
bool contains(const Node* sprite, const Vec2& world) {
  const Vec2 local = sprite->convertToNodeSpace(world);
  const Size size = sprite->getContentSize();
  return Rect(0, 0, size.width, size.height).containsPoint(local);
}

// The upright box around the node; for a rotated card it is larger than the card itself.
Rect worldBox(const Node* node) {
  const Size size = node->getContentSize();
  return node->getNodeToWorldTransform().apply(Rect(0, 0, size.width, size.height));
}
}  // namespace

UserPlayer* UserPlayer::create() { return createInitialised<UserPlayer>(); }

bool UserPlayer::init() { return initWithParams(0); }

// The argument is ignored, as this class always takes seat 0.
bool UserPlayer::initWithParams(unsigned) {
  if (!CardPlayer::initWithParams(0)) return false;
  touchListener_ = EventListenerTouchOneByOne::create();
  touchListener_->onTouchBegan = [this](Touch* t, Event* e) { return onCardTouchBegan(t, e); };
  touchListener_->onTouchMoved = [this](Touch* t, Event* e) { onCardTouchMoved(t, e); };
  touchListener_->onTouchEnded = [this](Touch* t, Event* e) { onCardTouchEnded(t, e); };
  // A cancelled touch ends the same way as a finished one; otherwise the drag copy would stay on
  // the table and the dragged card would stay transparent.
  touchListener_->onTouchCancelled = [this](Touch* t, Event* e) { onCardTouchEnded(t, e); };
  // Touches are off until onNewGame turns them on; onGameOver turns them off again.
  touchListener_->setEnabled(false);
  Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(touchListener_.get(), this);
  return true;
}

const uvo::SceneBinding& UserPlayer::sceneBinding() const {
  UVO_SCENE_BINDING(
      UserPlayer, seatMembers(),
      UVO_MEMBERS(playButton_, passButton_, submitButton_, holdingCollection_, capturedCollection_, moneyText_),
      UVO_HANDLERS(onPlayButtonPressed, onPassButtonPressed, onSubmitButtonPressed));
}

void UserPlayer::onSceneLoaded() {
  CardPlayer::onSceneLoaded();
  showOwnPlate();
  // Over the buttons' row, centred; the draw notice between the middle and the hand.
  reasonLabel_ = createTableLabel(9, Color4B(255, 226, 140, 255));
  reasonLabel_->setPosition(Vec2(0, 117));
  reasonLabel_->setVisible(false);
  // The three labels sit at z-order 50, below the drag copy, which is added at 100.
  addChild(reasonLabel_, 50);
  drawNotice_ = createTableLabel(10, Color4B::WHITE);
  drawNotice_->setPosition(Vec2(0, 134));
  drawNotice_->setVisible(false);
  addChild(drawNotice_, 50);
  turnLabel_ = createTableLabel(9, Color4B(255, 214, 64, 255));
  turnLabel_->setKey(text_key::kTableYourTurn);
  turnLabel_->setVisible(false);
  addChild(turnLabel_, 50);
  // The label belongs to this seat while the plate sits inside a holder node, so the holder's
  // position is used, 36 units up.
  if (avatarSprite_)
    turnLabel_->setPosition(avatarSprite_->getParent() ? avatarSprite_->getParent()->getPosition() + Vec2(0, 36)
                                                       : Vec2());
  const float width = Director::getInstance()->getWinSize().width;
  if (holdingCollection_) {
    holdingCollection_->setPositionX(0);
    holdingCollection_->setAnchorPoint(Vec2(0.5f, 0.5f));
    holdingCollection_->setMaxWidth(1.05f * width);
    holdingCollection_->setMaxWidthDelta(35);
  }
  if (capturedCollection_) capturedCollection_->setColor(kCapturedTint);
  if (cardBackground_) cardBackground_->setVisible(false);
  hideButtons();
}

// ---- events ----

// After every seat's listeners: the hand the person sees and keeps in order, the
// buttons of each of the person's turns, and the draws made for them.
void UserPlayer::listen() {
  CardPlayer::listen();
  listeners().addListener<ev::NewGameListener>([this](unsigned, unsigned, ev::HandArray hands, const ev::DeckVector&) {
    hideCombineType();
    onNewGame(hands[0]);
    // Kept at once: a game saved before the deal has been shown continues in this order.
    CardOrder sorted = toCardOrder(hands[0]);
    // Only a sorted copy is saved here. The hand on screen keeps the dealt order until
    // onDealingCardFinished sorts it.
    sortHandOrder(sorted, hands[0]);
    keepHandOrder(sorted);
  });
  listeners().addListener<ev::NextTurnPlayListener>([this](unsigned seat, unsigned, const CardCollection&) {
    if (isMine(seat)) onNextTurnPlay();
  });
  listeners().addListener<ev::NextTurnDrawListener>([this](unsigned seat, unsigned, const CardCollection&) {
    // Any seat's draw drops the person's selection, because it was made for a table card that no
    // longer counts.
    unselectAllCards();
    if (!isMine(seat)) return;
    onNextTurnDraw();
    // A continued game can stop at the user's draw, and no passed cycle is announced
    // again: the draw (or the capture of a drawn general) is made here as well.
    actOnDrawTurn();
  });
  listeners().addListener<ev::NextTurnCapturedListener>(
      [this](unsigned seat, unsigned, const Card& card, const CardCollection&, const CardCollection& recorded) {
        if (!isMine(seat)) return;
        logPrint(LogPriority::Debug, kLogTag, "### Combination: %s", engine::getDescription(recorded).c_str());
        // Sent without waiting for a button: the event already names the card and the combination.
        sendCommand(cmd::Capture(card, recorded));
      });
  // After a cycle in which everyone passed, the user's seat draws (or takes an unclaimed
  // general) without a button.
  listeners().addListener<ev::AllPassedListener>([this](unsigned seat, unsigned, const CardCollection&) {
    // This can come for a turn that the draw listener has handled already; actOnDrawTurn reads the
    // current state again, so a turn that has moved on to another seat is left alone.
    if (isMine(seat)) actOnDrawTurn();
  });
  listeners().addListener<ev::NextTurnSubmitOrPassListener>(
      [this](unsigned seat, unsigned, const Card& card, const CardCollection&, const CardCollection&) {
        if (isMine(seat)) onNextTurnPassOrCapture(card);
      });
  listeners().addListener<ev::CardPlayedListener>(
      [this](unsigned seat, unsigned, const Card& card, const CardCollection&) {
        unselectAllCards();
        if (!isMine(seat)) return;
        if (playButton_) playButton_->setVisible(false);
        removeFromHand(CardCollection::ofCard(card));
      });
  listeners().addListener<ev::CardDrawnListener>(
      [this](unsigned seat, unsigned, const Card& card, const ev::DeckVector&) {
        if (isMine(seat)) announceDraw(card);
      });
  // The collection may include the card taken from the table, which is not in the hand;
  // removeFromHand passes over it.
  listeners().addListener<ev::CardCapturedListener>(
      [this](unsigned seat, unsigned, const Card&, const CardCollection& collection, const CardCollection&) {
        if (!isMine(seat)) return;
        removeFromHand(collection);
        joinCapturedLater(collection);
      },
      ev::ListenerPriority::Last);
  listeners().addListener<ev::FinishedListener>([this](unsigned seat, unsigned, engine::vesko::PlayerRanking ranking,
                                                       unsigned, const CardCollection&,
                                                       const engine::vesko::CombinationList&) {
    table::trackGameEnd("Score", std::to_string(table::getDifficulty()), static_cast<int>(ranking));
    if (!isMine(seat)) return;
    // Kept for onGameOver, which picks the hand's tint by it. Only Win has its own sound, so a tie
    // plays the Lose sound.
    ranking_ = ranking;
    table::playSoundEffect(ranking == engine::vesko::PlayerRanking::Win ? table::SoundEffect::Win
                                                                        : table::SoundEffect::Lose);
  });
  listeners().addListener<ev::GameOverListener>([this] { onGameOver(); });
  listeners().addListener<ev::RefreshListener>([this](const engine::vesko::State& state) {
    // Has to come first, as it resets the ranking and clears the captured cards that the next
    // lines restore.
    onNewGame(state.getPlayerState(0).getCardCollection());
    ranking_ = state.getPlayerState(0).getRanking();
    restoreCaptured(state);
    const CardCollection hand = state.getPlayerState(0).getCardCollection();
    // The hand is captured by value because `state` is only a reference and may be gone when the
    // half second is over.
    runAction(Sequence::create({DelayTime::create(0.5f), CallFunc::create([this, hand] {
                                  // The arrangement kept for this hand, with any card it lacks at its sorted place.
                                  handOrder_ =
                                      mergeIntoOrder(parseCardOrder(uvo::get<uvo::setting::HandOrder>()), hand);
                                  keepHandOrder(handOrder_);
                                  updateCardSpriteCollection();
                                })}));
    // Comes after onNewGame, which turns touches on and makes the hand bright; the other way
    // round, a finished game would accept touches.
    if (state.isOver()) onGameOver();
  });
}

void UserPlayer::announceDraw(const Card& card) {
  if (!drawNotice_) return;
  // The draw is made for the user without a button: say what came, then let it go.
  drawNotice_->setKey(text_key::kTableYouDrew, {pieceName(card)});
  // An earlier notice may still be fading, so its actions are stopped and full opacity is restored
  // before the new one starts.
  drawNotice_->stopAllActions();
  drawNotice_->setVisible(true);
  drawNotice_->setOpacity(255);
  // The fade takes the last 0.4 seconds, so the whole notice lasts kDrawNoticeSeconds.
  drawNotice_->runAction(
      Sequence::create({DelayTime::create(kDrawNoticeSeconds - 0.4f), FadeOut::create(0.4f), Hide::create()}));
}

void UserPlayer::showTurnMarker(bool shown) {
  CardPlayer::showTurnMarker(shown);
  if (turnLabel_) turnLabel_->setVisible(shown);
}

// A null key hides the label, which lets callers pass the result of refusalTextKey straight in.
// The key is set only when it differs, since this runs at every change of the selection.
void UserPlayer::showReason(const char* key) {
  if (!reasonLabel_) return;
  if (!key) {
    reasonLabel_->setVisible(false);
    return;
  }
  if (reasonLabel_->getKey() != key) reasonLabel_->setKey(key);
  reasonLabel_->setVisible(true);
}

// Expects ranking_ to be set already. After onNewGame it is None, which would grey the hand like a
// loss.
void UserPlayer::onGameOver() {
  if (touchListener_) touchListener_->setEnabled(false);
  hideButtons();
  showReason(nullptr);
  showTurnMarker(false);
  // The winner's hand stays bright; only a lost or drawn hand is greyed.
  tintHand(ranking_ == engine::vesko::PlayerRanking::Win ? Color3B::WHITE : kGreyedOut);
}

// ---- hand ----

void UserPlayer::onNewGame(const CardCollection& hand) {
  // Also used for a refreshed game, so it clears whatever the previous state left: selection mode,
  // ranking, reason, tint, captured cards and buttons.
  if (touchListener_) touchListener_->setEnabled(true);
  multiSelection_ = false;
  ranking_ = engine::vesko::PlayerRanking::None;
  showReason(nullptr);
  // The collection's own order for now; sorting or the kept arrangement replaces it later.
  handOrder_ = toCardOrder(hand);
  updateCardSpriteCollection();
  tintHand(Color3B::WHITE);
  clearCaptured();
  hideButtons();
  updateMoney();
  showOwnPlate();
}

void UserPlayer::showOwnPlate() {
  // The picture number wraps at four, so avatar 6 shows "user-avatar-2.png".
  if (!avatarSprite_) return;
  // The person's own plate: their picture, "You" and their balance, at their seat.
  avatarSprite_->setAvatarSprite("user-avatar-" + std::to_string(table::getUserAvatar() % 4) + ".png");
  // The name label is a plain text (the opponents' plates show names), so the plate
  // follows a language switch made at the table through a follower of its own.
  if (platform::ui::Text* name = avatarSprite_->getNameLabel()) {
    setTextKey(name, text_key::kTableYou);
    followLanguage(name, [name](Language) { setTextKey(name, text_key::kTableYou); });
  }
  avatarSprite_->setMoney(table::getBalance(0));
}

void UserPlayer::tintHand(const Color3B& colour) {
  if (holdingCollection_) holdingCollection_->setColor(colour);
}

// A sprite without the selected tag gets the unselected one, so each sprite ends up with one of
// the two tags that the touch code compares.
void UserPlayer::updateCardSpriteCollection(const CardOrder& order) {
  if (!holdingCollection_) return;
  holdingCollection_->setCardOrder(order, 1);
  for (CardSprite* sprite : holdingCollection_->getCardSprites())
    if (sprite->getTag() != kSelectedTag) sprite->setTag(kUnselectedTag);
}

// Cards that are not in the hand are ignored: removing {B, X} from A, B, C leaves A, C. The saved
// order is not rewritten here.
void UserPlayer::removeFromHand(const CardCollection& cards) {
  handOrder_.erase(
      std::remove_if(handOrder_.begin(), handOrder_.end(), [&cards](const Card& c) { return cards.contain(c); }),
      handOrder_.end());
  // The cards left keep the player's order; nothing is sorted again.
  updateCardSpriteCollection();
}

// Replaces the person's own arrangement with the sorted one and saves it. The collection is
// rebuilt from handOrder_, so the same cards come back in a new order.
void UserPlayer::sortCollection() {
  table::playSoundEffect(table::SoundEffect::CardShuffle);
  CardCollection hand;
  for (const Card& c : handOrder_) hand.insert(c);
  sortHandOrder(handOrder_, hand);
  keepHandOrder(handOrder_);
  updateCardSpriteCollection();
}

// Stored as text; the refresh listener reads it back with parseCardOrder.
void UserPlayer::keepHandOrder(const CardOrder& order) { uvo::set<uvo::setting::HandOrder>(formatCardOrder(order)); }

void UserPlayer::updateMoney() {
  if (moneyText_) moneyText_->setString(table::formatMoney(table::getBalance(0), false));
}

// The balance is read afresh rather than adding `change` to the number on show.
void UserPlayer::onMoneyChanged(std::int64_t change) {
  CardPlayer::onMoneyChanged(change);
  updateMoney();
}

// Searches from the last sprite backwards, so if two sprites carry equal cards the later one
// answers. A card without a sprite gets the fixed value at the end.
engine::core::Transformation UserPlayer::getCardTransformation(const Card& card) const {
  if (holdingCollection_) {
    const auto& sprites = holdingCollection_->getCardSprites();
    for (auto it = sprites.rbegin(); it != sprites.rend(); ++it)
      if ((*it)->getCard() && *(*it)->getCard() == card) return (*it)->getTransformation();
  }
  return {0, 1, 0, 0};
}

// ---- dealing ----

void UserPlayer::onDealingCardStarted() {
  // Hidden while the card backs fly, so the hand is not seen before it arrives;
  // onDealingCardFinished shows it again.
  if (holdingCollection_) holdingCollection_->setVisible(false);
}

void UserPlayer::onDealingCardFinished() {
  if (cardBackground_) cardBackground_->setVisible(false);
  if (holdingCollection_) holdingCollection_->setVisible(true);
  updateCardSpriteCollection();
  // Sorts, saves the order and lays the sprites out once more, with the shuffle sound.
  sortCollection();
}

// ---- turns and buttons ----

void UserPlayer::hideButtons() {
  for (ui::Button* b : {playButton_, passButton_, submitButton_})
    if (b) b->setVisible(false);
  // The reason explains a button that is now gone, so it goes too.
  showReason(nullptr);
}

// One card is played at a time, so touching a card now lowers the others. Cards still raised from
// before are judged by checkLegal straight away.
void UserPlayer::onNextTurnPlay() {
  multiSelection_ = false;
  if (playButton_) playButton_->setVisible(true);
  if (passButton_) passButton_->setVisible(false);
  if (submitButton_) submitButton_->setVisible(false);
  checkLegal();
}

// No button is shown for a draw; several cards may be raised in the meantime.
void UserPlayer::onNextTurnDraw() {
  multiSelection_ = true;
  checkLegal();
}

// Taking a card may need several from the hand, so selection is multiple, and Pass is offered next
// to Submit.
void UserPlayer::onNextTurnPassOrCapture(const Card&) {
  multiSelection_ = true;
  if (playButton_) playButton_->setVisible(false);
  if (submitButton_) submitButton_->setVisible(true);
  if (passButton_) passButton_->setVisible(true);
  checkLegal();
}

// A drawn card goes before a played one. With X drawn and Y, Z played the answer is X; with
// nothing drawn it is Z, the last one played; with neither there is no card.
std::optional<Card> UserPlayer::tableCard(const engine::vesko::State& state) {
  if (!state.getDrawnCollection().empty()) return state.getDrawnCollection().back();
  if (!state.getPlayedCollection().empty()) return state.getPlayedCollection().back();
  return std::nullopt;
}

// The cards come in the order of the hand's sprites; a sprite without a card is skipped, and no
// holding collection gives an empty list.
std::vector<Card> UserPlayer::getSelectedCards() const {
  std::vector<Card> selected;
  if (!holdingCollection_) return selected;
  for (CardSprite* sprite : holdingCollection_->getCardSprites())
    if (sprite->getTag() == kSelectedTag && sprite->getCard()) selected.push_back(*sprite->getCard());
  return selected;
}

// The visible button tells which question is being asked: Play is tested first, then Submit, and
// with neither showing the reason is cleared. Both turn starts and touches end here, so a button's
// enabled state follows the selection.
void UserPlayer::checkLegal() {
  // The rules say whether the choice can be played or can take the table card, and why
  // not; the seat only offers the button and names the reason.
  engine::vesko::Controller* controller = table::currentController();
  const engine::vesko::State* state = controller ? controller->getCurrentState() : nullptr;
  CardCollection selected;
  for (const Card& c : getSelectedCards()) selected.insert(c);
  const unsigned seat = getPlayerIndex();
  if (playButton_ && playButton_->isVisible()) {
    const auto refusal =
        state ? engine::vesko::whyPlayRefused(*state, seat, selected) : engine::vesko::PlayRefusal::NotAsked;
    // Without a controller the refusal is NotAsked, and && stops before the controller or
    // selected[0] is touched. This relies on the rules never answering None for an empty
    // selection.
    playButton_->setEnabled(refusal == engine::vesko::PlayRefusal::None &&
                            controller->canProcessCommand(cmd::Play(selected[0])));
    showReason(refusalTextKey(refusal));
    return;
  }
  if (!submitButton_ || !submitButton_->isVisible()) {
    showReason(nullptr);
    return;
  }
  const std::optional<Card> card = state ? tableCard(*state) : std::nullopt;
  const auto refusal =
      state && card ? engine::vesko::whySubmitRefused(*state, seat, selected) : engine::vesko::SubmitRefusal::NotAsked;
  // `*card` is read only when the refusal is None, which requires both a state and a table card.
  // The command carries the table card as well: A and B chosen for C are submitted as A, B, C.
  submitButton_->setEnabled(
      refusal == engine::vesko::SubmitRefusal::None &&
      controller->canProcessCommand(cmd::Submit(*card, selected | CardCollection::ofCard(*card))));
  showReason(refusalTextKey(refusal));
}

// Without a controller the command is dropped. The seat becomes one bit of a mask, so seat 0 gives
// 1, and it is set before the command is processed.
void UserPlayer::sendCommand(const cmd::StateCommand& command) {
  engine::vesko::Controller* controller = table::currentController();
  if (!controller) return;
  // A person may pass on a card they could take, so their passes tell an honest
  // opponent nothing about their hand.
  controller->setSeatsThatPassAtWill(1u << getPlayerIndex());
  // A command the controller would refuse is dropped without a message.
  if (controller->canProcessCommand(command)) controller->processCommand(command);
}

void UserPlayer::actOnDrawTurn() {
  engine::vesko::Controller* controller = table::currentController();
  const engine::vesko::State* state = controller ? controller->getCurrentState() : nullptr;
  // Checked on every call, since more than one event leads here: nothing happens once the game is
  // over or when another seat is next.
  if (!state || state->isOver() || state->getNextPlayerIndex() != 0) return;
  // The state decides: a drawn general nobody claimed is captured, otherwise the top card
  // is drawn. A turn of any other kind is the person's to decide.
  std::optional<engine::vesko::Action> chosen;
  // Only the first reported action is kept, so this relies on the draw or the capture being
  // reported first on such a turn.
  state->findActions([&chosen](const engine::vesko::Action& action) {
    if (!chosen) chosen = action;
  });
  using Type = engine::vesko::Action::Type;
  if (chosen && (chosen->getType() == Type::Draw || chosen->getType() == Type::Capture))
    controller->applyAction(*chosen);
}

void UserPlayer::onPlayButtonPressed() {
  table::reportButtonPress("Play button");
  // A second press, or one on a hidden button, sends nothing more.
  if (!playButton_ || !playButton_->isVisible() || !playButton_->isEnabled()) return;
  // Hidden before the command goes out; done afterwards, it could hide buttons that the resulting
  // events had just shown.
  hideButtons();
  if (!holdingCollection_) return;
  // Sends a single card, the last selected one in the sprite order. checkLegal enabled the button
  // only for a choice that the rules accept.
  const auto& sprites = holdingCollection_->getCardSprites();
  for (auto it = sprites.rbegin(); it != sprites.rend(); ++it) {
    if ((*it)->getTag() == kSelectedTag && (*it)->getCard()) {
      sendCommand(cmd::Play(*(*it)->getCard()));
      return;
    }
  }
}

void UserPlayer::onPassButtonPressed() {
  table::reportButtonPress("Pass button");
  if (!passButton_ || !passButton_->isVisible() || !passButton_->isEnabled()) return;
  hideButtons();
  // Goes through sendCommand, so the controller learns that this seat passes at will before it
  // handles the pass.
  sendCommand(cmd::Pass());
}

void UserPlayer::onSubmitButtonPressed() {
  table::reportButtonPress("Submit button");
  if (!submitButton_ || !submitButton_->isVisible() || !submitButton_->isEnabled()) return;
  hideButtons();
  engine::vesko::Controller* controller = table::currentController();
  const engine::vesko::State* state = controller ? controller->getCurrentState() : nullptr;
  // The table card is read from the state again at the press, not remembered from the last check.
  const std::optional<Card> card = state ? tableCard(*state) : std::nullopt;
  if (!card) return;
  // Same set as the one tested in checkLegal: the selected cards joined with the table card.
  CardCollection c = CardCollection::ofCard(*card);
  for (const Card& s : getSelectedCards()) c.insert(s);
  sendCommand(cmd::Submit(*card, c));
}

// ---- touches ----

void UserPlayer::select(CardSprite* sprite, bool selected) {
  // A running move is stopped first, so quick taps do not pull the card both ways. MoveTo has a
  // fixed end point, so a card turned back halfway still finishes exactly raised or level.
  sprite->stopAllActions();
  if (selected) {
    sprite->highlight(false);
    sprite->runAction(MoveTo::create(0.15f, Vec2(0, kRaise)));
    // The tag changes at once, before the move ends, so checkLegal can read the new selection
    // straight away.
    sprite->setTag(kSelectedTag);
  } else {
    sprite->unHighlight();
    sprite->runAction(MoveTo::create(0.15f, Vec2(0, 0)));
    sprite->setTag(kUnselectedTag);
  }
}

// Changes the cards only; the buttons are not checked again here.
void UserPlayer::unselectAllCards() {
  if (!holdingCollection_) return;
  for (CardSprite* sprite : holdingCollection_->getCardSprites())
    if (sprite->getTag() == kSelectedTag) select(sprite, false);
}

// Cards overlap, so the search runs from the last sprite back and the first hit wins. Returning
// false leaves the touch unclaimed, and no move or end follows for it.
bool UserPlayer::onCardTouchBegan(Touch* touch, Event*) {
  if (!isVisible() || !holdingCollection_ || !holdingCollection_->isVisible()) return false;
  const auto& sprites = holdingCollection_->getCardSprites();
  underFinger_.assign(sprites.size(), false);
  CardSprite* touched = nullptr;
  for (auto it = sprites.rbegin(); it != sprites.rend() && !touched; ++it)
    if (contains(*it, touch->getLocation())) touched = *it;
  if (!touched) return false;
  table::playSoundEffect(table::SoundEffect::ButtonClick);
  // In single mode, with card 3 raised, touching card 5 lowers 3 and raises 5. Touching 5 again
  // lowers it and leaves nothing selected.
  if (!multiSelection_)
    for (CardSprite* sprite : sprites)
      if (sprite != touched && sprite->getTag() == kSelectedTag) select(sprite, false);
  select(touched, touched->getTag() != kSelectedTag);
  checkLegal();
  return true;
}

void UserPlayer::onCardTouchMoved(Touch* touch, Event*) {
  if (!isVisible() || !holdingCollection_) return;
  const Vec2 delta = touch->getDelta();
  // An event without real movement must not start a drag, or a plain tap could lift a copy.
  if (std::fabs(delta.x) < 1.1920929e-7f && std::fabs(delta.y) < 1.1920929e-7f) return;
  const auto& sprites = holdingCollection_->getCardSprites();
  underFinger_.assign(sprites.size(), false);
  bool marked = false;
  for (std::size_t i = sprites.size(); i-- > 0;) {
    // Only the first hit from the end is marked, the same card a new touch would choose.
    if (!marked && contains(sprites[i], touch->getLocation())) {
      underFinger_[i] = true;
      marked = true;
      if (!dragCopy_) {
        CardSprite* copy = sprites[i]->clone();
        // The copy is a child of this seat, not of the hand, so place, rotation and scale are
        // carried over through world space to make it appear exactly over the card.
        copy->setPosition(convertToNodeSpace(sprites[i]->convertToWorldSpace(sprites[i]->getAnchorPointInPoints())));
        copy->setRotation(convertToNodeRotation(this, convertToWorldRotation(sprites[i], 0.0f)));
        copy->setScale(convertToNodeScale(this, convertToWorldScale(sprites[i], 1.0f)));
        addChild(copy, 100);
        dragCopy_ = copy;
        dragged_ = sprites[i];
        // Made transparent rather than removed, so the card keeps its slot and can be rearranged
        // while the copy follows the finger.
        dragged_->setOpacity(0);
        return;
      }
    }
  }
  // Once a copy exists it stays the dragged card, even when the finger passes over others.
  if (!dragCopy_) return;
  dragCopy_->runAction(MoveBy::create(0.01f, delta));
  dragCopy_->setPosition(dragCopy_->getPosition() + delta);  // the drop test below sees where the finger is
  dragCopy_->stopAllActions();
  CardSprite* target = nullptr;
  const Rect copyBox = worldBox(dragCopy_.get());
  for (std::size_t i = sprites.size(); i-- > 0;) {
    // The tested area is a strip half a card wide, just left of the card's box: a box from x = 100
    // to 140 gives a strip from 80 to 100.
    Rect strip = worldBox(sprites[i]);
    strip.origin.x -= strip.size.width / 2;
    strip.size.width /= 2;
    // The loop runs towards the front and later hits overwrite earlier ones, so the matching card
    // with the lowest index becomes the target.
    if (copyBox.intersectsRect(strip) && sprites[i]->getCard() != dragCopy_->getCard()) target = sprites[i];
  }
  if (target && dragged_ && target != dragged_) {
    holdingCollection_->arrangeCard(dragged_, target);
    // Rebuilt from the sprites after the move, so handOrder_ matches the screen. Each sprite in
    // the hand must have a card, as it is read without a check.
    handOrder_.clear();
    for (CardSprite* s : holdingCollection_->getCardSprites()) handOrder_.push_back(*s->getCard());
  }
}

// A tap without a drag has no copy and returns early. After a drag the order is saved once here
// rather than at every move, the copy is removed and the real card is shown again. Clearing both
// pointers lets the next drag start.
void UserPlayer::onCardTouchEnded(Touch*, Event*) {
  if (!isVisible() || !dragCopy_) return;
  keepHandOrder(handOrder_);
  dragCopy_->removeFromParent();
  if (dragged_) dragged_->setOpacity(255);
  dragCopy_ = nullptr;
  dragged_ = nullptr;
}

}  // namespace vesko
