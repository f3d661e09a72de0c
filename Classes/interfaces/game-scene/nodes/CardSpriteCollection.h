#pragma once
// Cards that belong together (a hand, a captured pile, the draw pile, the middle) in a
// display order, laid out in a row whose step between cards is bounded by both a
// largest step and a largest width. Each sprite sits in a chain of three nodes
// (wrapper, middle, inner) so rotation and layout act on the chain, never on the sprite,
// which stays free for its own highlight and selection moves.

#include <iterator>
#include <ranges>
#include <stdexcept>
#include <utility>
#include <vector>

#include "Classes/interfaces/game-scene/nodes/CardSprite.h"
#include "engine/core/CardCollectionProtocol.h"
#include "platform/base/RefPtr.h"
#include "platform/scene/Node.h"

namespace vesko {

using CardCollectionFace = engine::core::CardCollectionProtocol<engine::vesko::Card, engine::vesko::CardCollection>;

// The sprites of a collection in display order, as plain pointers: a view of the
// collection's own list (no copy), walked either way or indexed.
struct CardSpriteList : decltype(std::declval<const std::vector<platform::RefPtr<CardSprite>>&>() |
                                 std::views::transform(&platform::RefPtr<CardSprite>::get)) {
  auto rbegin() const { return std::make_reverse_iterator(end()); }
  auto rend() const { return std::make_reverse_iterator(begin()); }
  CardSprite* at(std::size_t i) const {
    if (i >= size()) throw std::out_of_range("no such card sprite");
    return (*this)[i];
  }
};

class CardSpriteCollection : public platform::Node, public CardCollectionFace {
 public:
  static constexpr float kMoveSeconds = 0.3f;

  static CardSpriteCollection* create();
  bool init() override;

  void setInternalRotation(float degrees) { internalRotation_ = degrees; }
  float getInternalRotation() const { return internalRotation_; }
  void setMaxWidth(float width) { maxWidth_ = width; }
  float getMaxWidth() const { return maxWidth_; }
  void setMaxWidthDelta(float delta) { maxWidthDelta_ = delta; }
  float getMaxWidthDelta() const { return maxWidthDelta_; }

  // A new face-up sprite of the card; a card already held is reported and added again.
  void addCard(const engine::vesko::Card& card) override;
  // Wraps and appends the sprite; the card set and layout are left alone.
  void addCardSprite(CardSprite* sprite);
  void removeCard(const engine::vesko::Card& card) override;
  void removeCardSprite(CardSprite* sprite);
  // Removes every card and sprite.
  void removeAllCards();
  // Moves `sprite` just before `other` (the end when `other` is absent) and lays out at once.
  void arrangeCard(CardSprite* sprite, CardSprite* other);
  void rearrange(float duration, const Comparator& comparator) override;
  // Holds exactly the cards of `order` and lays them out in that order.
  void setCardOrder(const std::vector<engine::vesko::Card>& order, float duration);
  // Faces in the order of `order` (cards not in it last).
  static Comparator orderComparator(std::vector<engine::vesko::Card> order);
  platform::Node* getCardWrapper(CardSprite* sprite) const;
  CardSpriteList getCardSprites() const {
    return {sprites_ | std::views::transform(&platform::RefPtr<CardSprite>::get)};
  }
  CardFace* getCard(const engine::vesko::Card& card) const override;
  CardFace* getCard(unsigned index) const override;
  CardSprite* getCardSprite(const engine::vesko::Card& card) const;
  using CardCollectionFace::getCardCollection;

 private:
  float internalRotation_ = 0;
  float maxWidth_ = 0;
  float maxWidthDelta_ = 0;
  // Held while in the collection, whoever else detaches them meanwhile.
  std::vector<platform::RefPtr<CardSprite>> sprites_;
};

}  // namespace vesko
