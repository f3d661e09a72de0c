/*
 * Keeps the draw pile in step with the state. New games and refreshes reach onNewGame(), which
 * empties the pile and hands the deck to setDeck(); drawCard() calls setDeck() with the smaller
 * deck and adds a flying copy of the drawn card. The card back moves between sprites as the pile
 * changes, and the counted pointer keeps it alive while it has no parent.
 */
#include "Classes/interfaces/game-scene/nodes/CardDeck.h"

#include "Classes/GameUtility.h"
#include "engine/vesko/StateEvents.h"
#include "platform/actions/InstantActions.h"
#include "platform/actions/IntervalActions.h"

namespace vesko {

using namespace platform;
namespace ev = engine::core;

CardDeck* CardDeck::create() { return createInitialised<CardDeck>(); }

bool CardDeck::init() {
  if (!Widget::init()) return false;
  settingsWatch_ = table::watchSettings([](std::uint64_t) {});
  return true;
}

const uvo::SceneBinding& CardDeck::sceneBinding() const {
  UVO_SCENE_BINDING(CardDeck, UVO_MEMBERS(cardBackground_, deckCollection_, counterLabel_));
}

void CardDeck::onSceneLoaded() {
  if (cardBackground_) cardBackground_->setNormalizedPosition(Vec2(0.5f, 0.5f));
  if (deckCollection_) {
    deckCollection_->setInternalRotation(90);
    deckCollection_->setMaxWidthDelta(0.5f);
  }
}

void CardDeck::listen() {
  handleNewGameEvents();
  handleGameOverEvents();
  handleRefreshEvents();
}

void CardDeck::handleNewGameEvents() {
  listeners().addListener<ev::NewGameListener>(
      [this](unsigned, unsigned, ev::HandArray, const ev::DeckVector& deck) { onNewGame(deck); });
}

void CardDeck::handleGameOverEvents() {
  listeners().addListener<ev::GameOverListener>([this] { onGameOver(); });
}

void CardDeck::handleRefreshEvents() {
  listeners().addListener<ev::RefreshListener>([this](const engine::vesko::State& state) {
    // A finished game keeps its pile, unless this table never had one (a finished game
    // resumed into a fresh scene): then the pile is built once, so no stray card back stands there.
    const bool neverBuilt = deckCollection_ && deckCollection_->getCardSprites().empty() && cardBackground_ &&
                            cardBackground_->getParent() == this;
    // The card back is this node's own child only until the first setDeck(), which detaches it or
    // hangs it on a sprite. A pile emptied by play therefore does not pass for one never built.
    if (!state.isOver() || neverBuilt) onNewGame(state.getDeckCollection());
  });
}

void CardDeck::setDeck(const DeckList& deck) {
  engine::vesko::CardCollection cards;
  for (const auto& card : deck) cards.insert(card);
  // Off the pile before the pile changes: the sprite it sits on may be the one that goes.
  if (cardBackground_) cardBackground_->removeFromParentAndCleanup(false);
  if (deckCollection_) {
    deckCollection_->setCardCollection(cards);
    deckCollection_->rearrange(0, CardSpriteCollection::getDefaultCardComparator());
    for (CardSprite* sprite : deckCollection_->getCardSprites()) sprite->setState(CardFace::FaceDown);
  }
  if (cardBackground_) {
    if (deckCollection_ && !deckCollection_->getCardSprites().empty()) {
      // The card back rides on the last sprite after the rearranging. With an empty deck it stays
      // detached and so is not drawn.
      deckCollection_->getCardSprites().back()->addChild(cardBackground_.get(), 1);
      cardBackground_->setNormalizedPosition(Vec2(0.5f, 0.5f));
    }
  }
  if (counterLabel_) counterLabel_->setString(std::to_string(deck.size()));
}

void CardDeck::onNewGame(const DeckList& deck) {
  // The card back must leave before removeAllCards() drops the sprite that carries it.
  if (cardBackground_) cardBackground_->removeFromParentAndCleanup(false);
  if (deckCollection_) deckCollection_->removeAllCards();
  setDeck(deck);
}

void CardDeck::drawCard(unsigned, const engine::vesko::Card& card, const DeckList& deckAfter,
                        const engine::core::Transformation& target) {
  // The start is read before setDeck(), which moves the card back to another sprite or leaves it
  // without a parent.
  engine::core::Transformation start;
  if (cardBackground_ && cardBackground_->getParent()) start = cardBackground_->getTransformation();
  setDeck(deckAfter);

  CardSprite* flying = CardSprite::create(card, true);
  addChild(flying, 100);
  const float t = table::getDrawDuration();
  // The first call, with duration 0, puts the card on the pile; the second flies it to the target.
  // The 90 degrees taken off undo the pile's quarter turn.
  transformNode(
      flying,
      {start.getWorldRotation() - 90, start.getWorldScale(), start.getWorldPositionX(), start.getWorldPositionY()}, 0);
  transformNode(flying, target, t);
  // The fade ends with the flight: for a draw of 0.5 seconds the card waits 0.4, fades for 0.1 and
  // then removes itself.
  flying->runAction(Sequence::create({DelayTime::create(0.8f * t), FadeOut::create(0.2f * t), RemoveSelf::create()}));
}

}  // namespace vesko
