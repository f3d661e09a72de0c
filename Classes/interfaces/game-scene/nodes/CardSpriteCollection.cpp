/*
 * Keeps card sprites in display order in sprites_, next to the card set inherited from the base
 * class. addCard and removeCard change both, while addCardSprite and removeCardSprite change only
 * the sprites and their wrapper nodes. Adding or removing does not lay out the row: rearrange
 * sorts when given a comparator, sets the drawing order and moves the wrappers, and arrangeCard
 * and setCardOrder finish by calling it.
 */
#include "Classes/interfaces/game-scene/nodes/CardSpriteCollection.h"

#include <algorithm>

#include "Classes/GameUtility.h"
#include "platform/actions/IntervalActions.h"
#include "platform/base/Log.h"
#include "platform/director/Director.h"

namespace vesko {

using namespace platform;

CardSpriteCollection* CardSpriteCollection::create() { return createInitialised<CardSpriteCollection>(); }

bool CardSpriteCollection::init() {
  if (!Node::init()) return false;
  const Size win = Director::getInstance()->getWinSize();
  maxWidth_ = std::min(win.width, win.height);
  // With the step limit equal to the full width, only the width bounds the row until
  // setMaxWidthDelta is called.
  maxWidthDelta_ = maxWidth_;
  setCascadeColorEnabled(true);
  setCascadeOpacityEnabled(true);
  return true;
}

void CardSpriteCollection::addCard(const engine::vesko::Card& card) {
  if (cardCollection_.contain(card)) reportAssertion(PLATFORM_HERE);
  CardSprite* sprite = CardSprite::create();
  sprite->setCard(card);
  sprite->setState(CardFace::FaceUp);
  addCardSprite(sprite);
  cardCollection_.insert(card);
}

void CardSpriteCollection::addCardSprite(CardSprite* sprite) {
  const Size size = sprite->getContentSize();
  Node* inner = Node::create();
  Node* middle = Node::create();
  Node* wrapper = Node::create();
  for (Node* n : {inner, middle, wrapper}) {
    n->setCascadeColorEnabled(true);
    n->setCascadeOpacityEnabled(true);
  }
  // The half-size offset here and the centred anchor of `middle` cancel out, so a sprite with a
  // centred anchor has its centre on the wrapper's origin and turning the wrapper spins the card
  // in place.
  inner->setPosition(Vec2(size.width / 2, size.height / 2));
  inner->addChild(sprite);
  middle->setContentSize(size);
  middle->setAnchorPoint(Vec2(0.5f, 0.5f));
  middle->addChild(inner);
  wrapper->addChild(middle);
  addChild(wrapper);
  sprites_.emplace_back(sprite);
}

void CardSpriteCollection::removeCard(const engine::vesko::Card& card) {
  if (!cardCollection_.contain(card)) reportAssertion(PLATFORM_HERE);
  CardSprite* sprite = getCardSprite(card);
  if (!sprite) return;
  cardCollection_.erase(card);
  removeCardSprite(sprite);
}

void CardSpriteCollection::removeCardSprite(CardSprite* sprite) {
  const auto it = std::find(sprites_.begin(), sprites_.end(), sprite);
  if (it == sprites_.end()) return;
  if (Node* wrapper = getCardWrapper(sprite)) wrapper->removeFromParentAndCleanup(true);
  sprites_.erase(it);  // may be the sprite's last holder
}

void CardSpriteCollection::removeAllCards() {
  // A copy, because removeCardSprite erases from sprites_, which would invalidate a loop over the
  // list itself.
  const auto sprites = sprites_;
  for (const auto& sprite : sprites) removeCardSprite(sprite.get());
  cardCollection_ = {};
}

Node* CardSpriteCollection::getCardWrapper(CardSprite* sprite) const {
  Node* wrapper = sprite->getParent() ? sprite->getParent()->getParent() : nullptr;
  wrapper = wrapper ? wrapper->getParent() : nullptr;
  if (!wrapper || wrapper->getParent() != this) {
    reportAssertion(PLATFORM_HERE);
    return nullptr;
  }
  return wrapper;
}

void CardSpriteCollection::arrangeCard(CardSprite* sprite, CardSprite* other) {
  auto it = std::find(sprites_.begin(), sprites_.end(), sprite);
  if (it == sprites_.end()) return;
  // Held so the sprite survives leaving the list. `other` is looked up after the erase, which
  // shifts positions: moving A before D in A B C D gives B C A D.
  platform::RefPtr<CardSprite> held = std::move(*it);
  sprites_.erase(it);
  auto at = std::find(sprites_.begin(), sprites_.end(), other);
  sprites_.insert(at, std::move(held));
  rearrange(0, {});
}

void CardSpriteCollection::rearrange(float duration, const Comparator& comparator) {
  if (sprites_.empty()) return;
  const std::size_t n = sprites_.size();
  std::vector<Vec2> recorded;
  recorded.reserve(n);
  for (CardSprite* sprite : getCardSprites()) {
    recorded.push_back(getCardWrapper(sprite) ? getCardWrapper(sprite)->getPosition() : Vec2());
    if (sprite->getAnchorPoint() != Vec2(0.5f, 0.5f)) reportAssertion(PLATFORM_HERE);
  }
  Node* first = getCardWrapper(sprites_.front().get());
  if (!first) return;
  // Rotated before measuring, so w and h are those of the turned card: a quarter turn makes a
  // 40x100 card 100 wide.
  first->setRotation(internalRotation_);
  const Rect box = first->getNodeToParentTransform().apply(cascadeBoundingBox(first, 1));
  const float w = box.size.width, h = box.size.height;

  std::vector<Vec2> targets(n);
  if (n == 1) {
    targets[0] = Vec2(w / 2, h / 2);
  } else {
    if (comparator) {
      std::stable_sort(sprites_.begin(), sprites_.end(),
                       [&comparator](const auto& a, const auto& b) { return comparator(a.get(), b.get()); });
      // The recorded positions follow their wrappers into the new order.
      recorded.clear();
      for (CardSprite* sprite : getCardSprites()) recorded.push_back(getCardWrapper(sprite)->getPosition());
    }
    for (std::size_t i = 0; i < n; ++i) reorderChild(getCardWrapper(sprites_[i].get()), static_cast<int>(i));
    // With a width limit of 400 and cards 40 wide, ten cards get 360 / 9 = 40 each, so the last
    // one ends at 400; four cards would get 120, and a step limit of 50 holds them to 50. A single
    // card is handled above, as n - 1 would be zero.
    const float step = std::min(maxWidthDelta_, (maxWidth_ - w) / static_cast<float>(n - 1));
    for (std::size_t i = 0; i < n; ++i) targets[i] = Vec2(w / 2 + static_cast<float>(i) * step, h / 2);
  }
  for (std::size_t i = n; i-- > 0;) {
    Node* wrapper = getCardWrapper(sprites_[i].get());
    // Placed before the size is measured below, so the content size fits the new layout; for an
    // animated move it is measured with the wrappers still at their old positions.
    if (duration == 0) wrapper->setPosition(targets[i]);
    wrapper->setRotation(internalRotation_);
  }
  setContentSize(Size::ZERO);
  setContentSize(cascadeContentSize(this, 2));
  for (std::size_t i = n; i-- > 0;) {
    Node* wrapper = getCardWrapper(sprites_[i].get());
    if (duration == 0) {
      wrapper->setPosition(recorded[i]);
      wrapper->setPosition(targets[i]);
    } else {
      // Ends an earlier move so that two do not pull at one wrapper. `duration` only chooses
      // between jumping and moving; a move takes kMoveSeconds whatever its value.
      wrapper->stopAllActions();
      wrapper->runAction(MoveTo::create(kMoveSeconds, targets[i]));
    }
  }
}

// Ranks a face by its place in `order`, held by value so the comparator can outlive the caller's
// list. Cards missing from it share the end rank and keep their relative order under the stable
// sort. Each face compared must hold a card, as getCard() is dereferenced.
CardSpriteCollection::Comparator CardSpriteCollection::orderComparator(std::vector<engine::vesko::Card> order) {
  return [order = std::move(order)](const CardFace* a, const CardFace* b) {
    return std::find(order.begin(), order.end(), *a->getCard()) < std::find(order.begin(), order.end(), *b->getCard());
  };
}

void CardSpriteCollection::setCardOrder(const std::vector<engine::vesko::Card>& order, float duration) {
  engine::vesko::CardCollection cards;
  for (const engine::vesko::Card& c : order) cards.insert(c);
  setCardCollection(cards);
  rearrange(duration, orderComparator(order));
}

CardSprite* CardSpriteCollection::getCardSprite(const engine::vesko::Card& card) const {
  for (CardSprite* sprite : getCardSprites())
    if (sprite->getCard() && *sprite->getCard() == card) return sprite;
  return nullptr;
}

CardFace* CardSpriteCollection::getCard(const engine::vesko::Card& card) const { return getCardSprite(card); }

CardFace* CardSpriteCollection::getCard(unsigned index) const {
  return index < sprites_.size() ? sprites_[index].get() : nullptr;
}

}  // namespace vesko
