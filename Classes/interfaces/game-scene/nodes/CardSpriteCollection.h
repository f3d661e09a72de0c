#pragma once
// Cards that belong together (a hand, a captured pile, the draw pile, the middle) in a
// display order, laid out in a row whose step between cards is bounded by both a
// largest step and a largest width. Each sprite sits in a chain of three nodes
// (wrapper, middle, inner) so rotation and layout act on the chain, never on the sprite,
// which stays free for its own highlight and selection moves.

#include <compare>
#include <cstddef>
#include <iterator>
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
// collection's own list (no copy), walked either way or indexed. Written out rather than
// a ranges view, which not every compiler the trees use accepts over this list.
class CardSpriteList {
  using Items = std::vector<platform::RefPtr<CardSprite>>;

 public:
  class iterator {
   public:
    using iterator_category = std::random_access_iterator_tag;
    using value_type = CardSprite*;
    using difference_type = std::ptrdiff_t;
    using pointer = CardSprite* const*;
    using reference = CardSprite*;

    iterator() = default;
    explicit iterator(Items::const_iterator at) : at_(at) {}
    CardSprite* operator*() const { return at_->get(); }
    CardSprite* operator[](difference_type n) const { return at_[n].get(); }
    iterator& operator++() { return ++at_, *this; }
    iterator operator++(int) { return iterator(at_++); }
    iterator& operator--() { return --at_, *this; }
    iterator operator--(int) { return iterator(at_--); }
    iterator& operator+=(difference_type n) { return at_ += n, *this; }
    iterator& operator-=(difference_type n) { return at_ -= n, *this; }
    friend iterator operator+(iterator i, difference_type n) { return i += n; }
    friend iterator operator+(difference_type n, iterator i) { return i += n; }
    friend iterator operator-(iterator i, difference_type n) { return i -= n; }
    friend difference_type operator-(const iterator& a, const iterator& b) { return a.at_ - b.at_; }
    friend bool operator==(const iterator& a, const iterator& b) { return a.at_ == b.at_; }
    friend auto operator<=>(const iterator& a, const iterator& b) { return a.at_ <=> b.at_; }

   private:
    Items::const_iterator at_;
  };
  using const_iterator = iterator;

  explicit CardSpriteList(const Items& items) : items_(&items) {}
  iterator begin() const { return iterator(items_->begin()); }
  iterator end() const { return iterator(items_->end()); }
  auto rbegin() const { return std::make_reverse_iterator(end()); }
  auto rend() const { return std::make_reverse_iterator(begin()); }
  std::size_t size() const { return items_->size(); }
  bool empty() const { return items_->empty(); }
  CardSprite* operator[](std::size_t i) const { return (*items_)[i].get(); }
  CardSprite* front() const { return items_->front().get(); }
  CardSprite* back() const { return items_->back().get(); }
  CardSprite* at(std::size_t i) const {
    if (i >= size()) throw std::out_of_range("no such card sprite");
    return (*items_)[i].get();
  }

 private:
  const Items* items_;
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
  CardSpriteList getCardSprites() const { return CardSpriteList(sprites_); }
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
