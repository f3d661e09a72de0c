#pragma once

#include <bit>
#include <cstdint>
#include <functional>

#include "absl/numeric/int128.h"

#include "engine/core/CardProtocol.h"

namespace engine::core {

/// An ordered set of card faces on the table (a hand, a pile, the middle).
template <class CardType, class CollectionType>
class CardCollectionProtocol {
 public:
  using Face = CardProtocol<CardType>;
  using Comparator = std::function<bool(const Face*, const Face*)>;

  virtual ~CardCollectionProtocol() = default;

  const CollectionType& getCardCollection() const { return cardCollection_; }

  virtual void addCard(const CardType& card) = 0;
  virtual void removeCard(const CardType& card) = 0;
  /// 0 places at once; anything else moves. An empty comparator keeps the order.
  virtual void rearrange(float duration, const Comparator& comparator) = 0;
  virtual Face* getCard(const CardType& card) const = 0;
  virtual Face* getCard(unsigned index) const = 0;

  /// Removes what the new set lacks, then adds what it brings, both in ascending card
  /// number, so faces of cards kept stay where they are.
  void setCardCollection(const CollectionType& collection) {
    const CollectionType removed = cardCollection_ - collection;
    const CollectionType added = collection - cardCollection_;
    forEachCard(removed, [this](const CardType& card) { removeCard(card); });
    forEachCard(added, [this](const CardType& card) { addCard(card); });
  }

  /// Calls `function` for the faces by index until it answers false.
  template <class Function>
  void enumerateCards(Function&& function) const {
    for (unsigned i = 0, n = cardCollection_.size(); i < n; ++i) {
      Face* face = getCard(i);
      if (!face || !function(face)) return;
    }
  }

  /// Every card of a set in ascending number (a deck holds more cards than indexing reaches).
  template <class Function>
  static void forEachCard(const CollectionType& collection, Function&& function) {
    std::uint64_t low = absl::Uint128Low64(collection.getValue());
    std::uint64_t high = absl::Uint128High64(collection.getValue());
    for (; low != 0; low &= low - 1) function(CardType(static_cast<std::uint32_t>(std::countr_zero(low))));
    for (; high != 0; high &= high - 1) function(CardType(static_cast<std::uint32_t>(64 + std::countr_zero(high))));
  }

  /// Card number ascending; a face without a card sorts first.
  static const Comparator& getDefaultCardComparator() {
    static const Comparator comparator = [](const Face* lhs, const Face* rhs) {
      const unsigned a = lhs->getCard() ? lhs->getCard()->getNumber() : 0u;
      const unsigned b = rhs->getCard() ? rhs->getCard()->getNumber() : 0u;
      return a < b;
    };
    return comparator;
  }

 protected:
  CollectionType cardCollection_;
};

/// The draw pile's face: `dealCards` may animate a deal of the four hands.
template <class CardType, class CollectionType>
class CardDeckProtocol {
 public:
  virtual ~CardDeckProtocol() = default;
  virtual void dealCards(const std::function<void()>& completion, unsigned firstPlayer,
                         const CollectionType (&hands)[4]) {}
};

}  // namespace engine::core
