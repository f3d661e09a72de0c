/*
 * Animates the middle of the table in response to game events. Each play or draw replaces the
 * middle collection with a fresh one, hides its real sprites and lets a temporary copy or the
 * deck's animation travel there before they show. A capture instead keeps the old middle as the
 * shifted last collection, lays the remaining cards in a new one and, after a pause, gathers both
 * towards the seat. The trace is a separate small row that outlives clear() and is emptied for a
 * new game or a refresh.
 */
#include "Classes/interfaces/game-scene/nodes/PlayedCollection.h"

#include "Classes/GameUtility.h"
#include "Classes/common/WordedPictures.h"
#include "Classes/interfaces/game-scene/TableServices.h"
#include "Classes/interfaces/game-scene/nodes/CardDeck.h"
#include "Classes/interfaces/game-scene/nodes/CardPlayer.h"
#include "Classes/interfaces/game-scene/nodes/HandSorting.h"
#include "Classes/interfaces/game-scene/nodes/Table.h"
#include "Classes/interfaces/game-scene/nodes/TableTexts.h"
#include "Classes/common/TextKeys.h"
#include "engine/core/ControllerManager.h"
#include "engine/vesko/StateEvents.h"
#include "engine/vesko/xform/CardPosition.h"
#include "platform/actions/InstantActions.h"
#include "platform/actions/IntervalActions.h"
#include "platform/director/Director.h"

namespace vesko {

using namespace platform;
namespace ev = engine::core;
using engine::vesko::Card;
using engine::vesko::CardCollection;

PlayedCollection* PlayedCollection::create() { return createInitialised<PlayedCollection>(); }

const uvo::SceneBinding& PlayedCollection::sceneBinding() const {
  UVO_SCENE_BINDING(PlayedCollection, UVO_MEMBERS(currentCollection_, lastCollection_));
}

void PlayedCollection::onSceneLoaded() {
  if (currentCollection_) currentCollection_->setMaxWidthDelta(kLargestStep);
  if (lastCollection_) lastCollection_->setMaxWidthDelta(kLargestStep);
  // Left of the middle, small: what came to the table lately stays readable after it left.
  traceCollection_ = CardSpriteCollection::create();
  traceCollection_->setScale(0.24f);
  traceCollection_->setMaxWidthDelta(40);
  traceCollection_->setMaxWidth(10000);
  traceCollection_->setPosition(Vec2(-90, -32));
  // The negative order draws the trace and its caption behind children added with the default
  // order.
  addChild(traceCollection_, -5);
  MultilingualLabel* caption = createTableLabel(6, Color4B(230, 240, 220, 255));
  caption->setKey(text_key::kTableLastCards);
  caption->setPosition(Vec2(-90, -12));
  caption->setVisible(false);
  addChild(caption, -5);
  traceCaption_ = caption;
}

void PlayedCollection::addToTrace(const Card& card) {
  if (!traceCollection_) return;
  trace_.push_back(card);
  // A seventh card pushes out the oldest, which sits at the front.
  if (trace_.size() > kTraceLength) trace_.erase(trace_.begin());
  traceCollection_->setCardOrder(trace_, 0);
  if (traceCaption_) traceCaption_->setVisible(true);
}

void PlayedCollection::clearTrace() {
  trace_.clear();
  if (traceCollection_) traceCollection_->removeAllCards();
  if (traceCaption_) traceCaption_->setVisible(false);
}

void PlayedCollection::listen() {
  handleNewGameEvents();
  handleAllPassedEvents();
  handleCardPlayedEvents();
  handleCardCapturedEvents();
  handleCardDrawnEvents();
  handleGameOverEvents();
  handleRefreshEvents();
}

void PlayedCollection::handleNewGameEvents() {
  listeners().addListener<ev::NewGameListener>([this](unsigned, unsigned, ev::HandArray, const ev::DeckVector&) {
    clear();
    clearTrace();
  });
}

void PlayedCollection::handleAllPassedEvents() {
  listeners().addListener<ev::AllPassedListener>(
      [this](unsigned, unsigned, const CardCollection&) { showAllPassed(); });
}

void PlayedCollection::handleCardPlayedEvents() {
  listeners().addListener<ev::CardPlayedListener>(
      [this](unsigned seat, unsigned, const Card& card, const CardCollection&) {
        // The new collection must exist before the flight starts, because playFlyingCollection()
        // looks up the real sprites in currentCollection_. Clearing first also removes leftovers
        // of a capture that has not been gathered yet.
        clear();
        addToTrace(card);
        createNewCollection(CardCollection::ofCard(card), table::getFlyDuration());
        playFlyingCollection(seat, CardCollection::ofCard(card), 0);
      },
      ev::ListenerPriority::First);
}

void PlayedCollection::handleCardCapturedEvents() {
  listeners().addListener<ev::CardCapturedListener>(
      [this](unsigned seat, unsigned, const Card& card, const CardCollection& collection, const CardCollection&) {
        // With no cards in the collection, a general is still carried to the seat on its own; for
        // any other card nothing moves.
        if (collection.size() == 0) {
          if (engine::vesko::isGeneral(card)) grabCards(seat);
          return;
        }
        // The captured card already lies in the middle, so only the others are laid out and flown
        // in.
        const CardCollection rest = collection - CardCollection::ofCard(card);
        if (lastCollection_) lastCollection_->removeAllCards();
        // The middle's node moves aside; a new one takes the capture's cards.
        if (lastCollection_ && lastCollection_ != currentCollection_) lastCollection_->removeFromParent();
        // Both pointers name the old middle for a moment. createNewCollection() sees them equal,
        // so it keeps that node on the table and slides it aside instead of removing it.
        lastCollection_ = currentCollection_;
        createNewCollection(rest, table::getCaptureStartDuration());
        playFlyingCollection(seat, rest, 0);
        grabCards(seat);
      });
}

void PlayedCollection::handleCardDrawnEvents() {
  listeners().addListener<ev::CardDrawnListener>(
      [this](unsigned seat, unsigned, const Card& card, const ev::DeckVector& deck) {
        logPrint(LogPriority::Debug, kLogTag, ">>> CardDrawn = %s", engine::getDescription(card).c_str());
        clear();
        addToTrace(card);
        createNewCollection(CardCollection::ofCard(card), table::getFlyDuration());
        drawCard(seat, card, deck);
      });
}

void PlayedCollection::handleGameOverEvents() {
  listeners().addListener<ev::GameOverListener>([this] { onGameOver(); });
}

void PlayedCollection::handleRefreshEvents() {
  listeners().addListener<ev::RefreshListener>([this](const engine::vesko::State& state) {
    // The trace after an undo or a resume starts again from the card on the table.
    clearTrace();
    if (!state.getTableCard().isNone()) addToTrace(state.getTableCard());
    clear();
    if (!state.isOver()) clear();
    // A drawn card takes precedence over a played one; with neither, the middle becomes an empty
    // collection.
    CardCollection cards;
    if (!state.getDrawnCollection().empty())
      cards.insert(state.getDrawnCollection().back());
    else if (!state.getPlayedCollection().empty())
      cards.insert(state.getPlayedCollection().back());
    createNewCollection(cards, 0);
  });
}

void PlayedCollection::clear() {
  if (currentCollection_) currentCollection_->removeAllCards();
  if (lastCollection_) lastCollection_->removeAllCards();
}

// Builds the new middle hidden and shows it after the delay, while the last collection slides left
// over the same time. The caller must first set lastCollection_ to the current one if that node is
// to survive.
void PlayedCollection::createNewCollection(const CardCollection& cards, float delay) {
  CardSpriteCollection* collection = CardSpriteCollection::create();
  collection->setVisible(false);
  collection->setAnchorPoint(Vec2(0.5f, 0.5f));
  collection->setPosition(Vec2(getContentSize().width / 2, getContentSize().height / 2));
  addChild(collection);
  collection->setCardCollection(cards);
  collection->setMaxWidth(0.5f * Director::getInstance()->getWinSize().width);
  collection->setMaxWidthDelta(kLargestStep);
  collection->rearrange(0, CardSpriteCollection::getDefaultCardComparator());
  for (CardSprite* sprite : collection->getCardSprites()) {
    sprite->setOpacity(255);
    sprite->setColor(Color3B::WHITE);
  }
  // The previous middle node stays only as the shifted "last" one.
  if (currentCollection_ && currentCollection_ != lastCollection_) currentCollection_->removeFromParent();
  currentCollection_ = collection;
  collection->runAction(Sequence::create({DelayTime::create(delay), Show::create()}));
  if (lastCollection_) {
    const unsigned n = cards.size();
    // The shift left grows with the number of new cards: one gives 35, two 53, three 70. Other
    // counts leave the last collection where it is.
    const float d = n == 1 ? -35.0f : n == 2 ? -53.0f : n == 3 ? -70.0f : 0.0f;
    lastCollection_->runAction(MoveBy::create(delay, Vec2(d, 0)));
  }
}

// Each card flies as a temporary copy that removes itself after the flight time, just as the real
// sprite appears in its place. Cards without a sprite in the middle are skipped.
void PlayedCollection::playFlyingCollection(unsigned seat, const CardCollection& cards, float) {
  const float t = table::getFlyDuration();
  auto* player = dynamic_cast<engine::vesko::CardPlayerProtocol*>(getControllerManager().getPlayer(seat));
  for (const Card& card : toCardOrder(cards)) {
    CardSprite* real = currentCollection_ ? currentCollection_->getCardSprite(card) : nullptr;
    if (!real) continue;
    real->setVisible(false);
    const engine::core::Transformation target = real->getTransformation();
    CardSprite* flying = CardSprite::create(card, true);
    flying->setOpacity(0);
    addChild(flying, 50);
    // If the seat's player cannot give a card position, the copy starts at its target and only
    // fades in.
    const engine::core::Transformation start =
        player ? player->getTransformation(engine::vesko::xform::CardPosition(card)) : target;
    transformNode(flying, start, 0);
    transformNode(flying, target, t);
    flying->runAction(FadeIn::create(0.2f * t));
    flying->runAction(Sequence::create({DelayTime::create(t), RemoveSelf::create()}));
    real->runAction(Sequence::create({DelayTime::create(t), Show::create()}));
  }
  table::playSoundEffect(table::SoundEffect::CardPlayed);
}

void PlayedCollection::drawCard(unsigned seat, const Card& card, const engine::vesko::DeckCollection& deck) {
  CardSprite* real = currentCollection_ ? currentCollection_->getCardSprite(card) : nullptr;
  // Without a middle sprite for the card, neither the deck animation nor the sound is started.
  if (!real) return;
  real->setVisible(false);
  if (table_ && table_->getCardDeck()) table_->getCardDeck()->drawCard(seat, card, deck, real->getTransformation());
  real->runAction(Sequence::create({DelayTime::create(table::getDrawDuration()), Show::create()}));
  table::playSoundEffect(table::SoundEffect::CardDrawn);
}

void PlayedCollection::grabCards(unsigned seat) {
  // Holding references keeps both collections alive through the 1.5 second pause, even if a later
  // event takes them off the table. If clear() has emptied them by then, gathering finds no
  // sprites and does nothing.
  RefPtr<CardSpriteCollection> last = lastCollection_, current = currentCollection_;
  runAction(Sequence::create({DelayTime::create(1.5f), CallFunc::create([this, seat, last, current] {
                                Node* seatNode = table_ ? table_->getPlayer(seat) : nullptr;
                                if (!seatNode) return;
                                // The seat's position is in its parent's coordinates, while the
                                // copies are children of this node, so it goes through world
                                // space.
                                const Vec2 world = seatNode->getParent()->convertToWorldSpace(seatNode->getPosition());
                                const Vec2 target = convertToNodeSpace(world);
                                if (last) gather(last.get(), target);
                                if (current) gather(current.get(), target);
                              })}));
}

// Copies do the travelling, so the collection can be emptied at once while they shrink to a
// quarter size and remove themselves.
void PlayedCollection::gather(CardSpriteCollection* collection, const Vec2& target) {
  const float t = table::getGatheringDuration();
  for (CardSprite* sprite : collection->getCardSprites()) {
    CardSprite* copy = CardSprite::create();
    copy->setCard(sprite->getCard());
    copy->setState(CardFace::FaceUp);
    copy->setOpacity(0);
    addChild(copy, 60);
    transformNode(copy, sprite->getTransformation(), 0);
    copy->runAction(Spawn::create({MoveTo::create(t, target), ScaleTo::create(t, 0.25f), FadeIn::create(0.5f * t),
                                   Sequence::create({DelayTime::create(t), RemoveSelf::create()})}));
  }
  // Only after the loop, which walks the very sprites this removes.
  collection->removeAllCards();
}

void PlayedCollection::showAllPassed() {
  table::playSoundEffect(table::SoundEffect::Action);
  Sprite* picture = Sprite::create();
  showWordedFrame(picture, "pass-hand.png");
  picture->setScale(0);
  // Under the table, the normalized position centres the picture on the whole table; without one
  // it centres on this node.
  Node* parent = table_ ? static_cast<Node*>(table_) : this;
  parent->addChild(picture, 200);
  picture->setNormalizedPosition(Vec2(0.5f, 0.5f));
  // Grow, hold, settle and hold take 0.15 seconds each, so the picture removes itself after 0.6
  // seconds.
  picture->runAction(Sequence::create({ScaleTo::create(0.15f, 1.15f), DelayTime::create(0.15f),
                                       ScaleTo::create(0.15f, 1), DelayTime::create(0.15f), RemoveSelf::create()}));
}

}  // namespace vesko
