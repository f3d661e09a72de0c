/*
 * Finds the groups of cards that count as combinations and splits a hand into them. The finders
 * each return groups of one shape; isCombination asks them whether a set is exactly one such
 * group, decompose runs them in a fixed priority over a shrinking rest, and findCompleted
 * decomposes a hand and then fits one more card into the result.
 */
#include "ReferenceRules.h"

#include <algorithm>
#include <vector>

namespace reference {

using engine::vesko::getColorIndex;
using engine::vesko::getPiece;

// Walks the cards with piece only going up, so it relies on getCards giving them in ascending
// piece order. A full bucket is emitted and emptied at once, so with groupSize 2 four equal cards
// give two separate pairs.
CombinationList findSameRankSameColor(CardCollection collection, unsigned groupSize) {
  CombinationList result;
  const auto cards = engine::getCards<112>(collection);
  CardCollection buckets[4];
  unsigned piece = 0;
  std::size_t index = 0;
  while (index < cards.size()) {
    const Card card = cards[index];
    if (getPiece(card) == piece) {
      buckets[getColorIndex(card)].insert(card);
      ++index;
    } else {
      for (CardCollection& bucket : buckets) {
        bucket = CardCollection();
      }
      ++piece;
    }
    for (CardCollection& bucket : buckets) {
      if (bucket.size() == groupSize) {
        // Generals count only as a full four; two or three of them are not listed, but the bucket
        // is emptied all the same.
        if (groupSize == 4 || (bucket & CardCollection::generals()).empty()) {
          result.push_back(bucket);
        }
        bucket = CardCollection();
      }
    }
  }
  return result;
}

namespace {

CombinationList findChow(CardCollection collection, unsigned pieceA, unsigned pieceB, unsigned pieceC) {
  CombinationList result;
  for (unsigned color = 0; color < 4; ++color) {
    if (collection.intersect(engine::vesko::CardColor(color)).size() < 2) {
      continue;
    }
    const CardCollection a = engine::vesko::findSameCardCollection(collection, Card(pieceA * 16 + color));
    const CardCollection b = engine::vesko::findSameCardCollection(collection, Card(pieceB * 16 + color));
    const CardCollection c = engine::vesko::findSameCardCollection(collection, Card(pieceC * 16 + color));
    // The scarcest piece sets the count: 2, 1 and 3 copies give k = 1. Copy i goes into chow i
    // only, so these chows share no card.
    const unsigned k = std::min({a.size(), b.size(), c.size()});
    for (unsigned i = 0; i < k; ++i) {
      CardCollection chow;
      chow.insert(a[i], b[i], c[i]);
      result.push_back(chow);
    }
  }
  return result;
}

}  // namespace

CombinationList findChowTST(CardCollection collection) { return findChow(collection, 4, 5, 6); }
CombinationList findChowXPM(CardCollection collection) { return findChow(collection, 3, 2, 1); }

CombinationList findSoldierGroups(CardCollection collection, unsigned groupSize) {
  CombinationList result;
  std::vector<std::vector<Card>> buckets(4);
  for (const Card& card : engine::getCards<112>(collection & CardCollection::soldiers())) {
    buckets[getColorIndex(card)].push_back(card);
  }
  std::vector<std::vector<Card>> list;
  std::size_t largest = 0;
  for (auto& bucket : buckets) {
    if (!bucket.empty()) {
      list.push_back(bucket);
      largest = std::max(largest, bucket.size());
    }
  }
  if (list.size() < groupSize || largest == 0) {
    return result;
  }
  // A pass takes at most one card per colour, so largest passes are enough. With groupSize 3 and
  // 2, 2, 1 and 1 cards in the four colours, the first pass uses colours 0, 1 and 2, the second 0,
  // 1 and 3. A pass that falls short adds nothing.
  for (std::size_t pass = 0; pass < largest; ++pass) {
    CardCollection group;
    for (auto& bucket : list) {
      if (!bucket.empty()) {
        group.insert(bucket.front());
        bucket.erase(bucket.begin());
        if (group.size() == groupSize) {
          result.push_back(group);
          break;
        }
      }
    }
  }
  return result;
}

// The group size asked for equals the size of the set, so any group found is the whole set.
bool isCombination(CardCollection c) {
  const unsigned n = c.size();
  if (n < 2) {
    return false;
  }
  return (n == 4 && !findSoldierGroups(c, 4).empty()) || (n == 4 && !findSameRankSameColor(c, 4).empty()) ||
         (n == 3 && !findSameRankSameColor(c, 3).empty()) || (n == 3 && !findChowTST(c).empty()) ||
         (n == 3 && !findChowXPM(c).empty()) || (n == 3 && !findSoldierGroups(c, 3).empty()) ||
         (n == 2 && !findSameRankSameColor(c, 2).empty());
}

bool decompose(CardCollection collection, CardCollection& rest, CombinationList& list) {
  rest = collection;
  list.clear();
  // Each group found becomes a combination and leaves the rest.
  const auto keep = [&](const CombinationList& groups) {
    for (const CardCollection& group : groups) {
      list.push_back(group);
      rest -= group;
    }
  };
  keep(findSameRankSameColor(rest, 4));
  keep(findSameRankSameColor(rest, 3));
  // Pairs and chows are sought in the same rest, before either is removed, so they may share
  // cards; the loop over chows settles which stay.
  const CombinationList pairs = findSameRankSameColor(rest, 2);
  CombinationList chows = findChowTST(rest);
  for (const CardCollection& chow : findChowXPM(rest)) {
    chows.push_back(chow);
  }
  std::vector<CardCollection> conflicting;
  std::vector<CardCollection> appended;
  for (const CardCollection& chow : chows) {
    std::vector<CardCollection> overlapping;
    for (const CardCollection& pair : pairs) {
      if (!(pair & chow).empty()) {
        overlapping.push_back(pair);
        conflicting.push_back(pair);
      }
    }
    // A chow that would break two or more pairs gives way to them. One that breaks a single pair
    // is kept, and that pair, being in conflicting, is not listed later, so its other card stays
    // in rest.
    if (overlapping.size() >= 2) {
      for (const CardCollection& pair : overlapping) {
        if (std::find(appended.begin(), appended.end(), pair) == appended.end()) {
          appended.push_back(pair);
          list.push_back(pair);
        }
        rest -= pair;
      }
    } else {
      list.push_back(chow);
      rest -= chow;
    }
  }
  for (const CardCollection& pair : pairs) {
    if (std::find(conflicting.begin(), conflicting.end(), pair) == conflicting.end()) {
      list.push_back(pair);
      rest -= pair;
    }
  }
  // Four colours are tried first; otherwise a group of three would use up its cards and leave the
  // fourth alone.
  keep(findSoldierGroups(rest, 4));
  keep(findSoldierGroups(rest, 3));
  return !list.empty();
}

namespace {

CardCollection firstExtending(const CombinationList& list, Card card) {
  for (const CardCollection& combination : list) {
    if (isCombination(combination | CardCollection::ofCard(card))) {
      return combination | CardCollection::ofCard(card);
    }
  }
  return {};
}

}  // namespace

CardCollection findCompleted(CardCollection hand, Card card) {
  CardCollection rest;
  CombinationList list;
  decompose(hand, rest, list);
  CardCollection second;
  CombinationList secondList;
  if (engine::vesko::isSoldier(card)) {
    // A soldier is first grouped with the loose cards. If these form combinations but none holds
    // the card, the result is empty; list is tried only when they form none. Other cards try list
    // first.
    if (decompose(rest | CardCollection::ofCard(card), second, secondList)) {
      for (const CardCollection& combination : secondList) {
        if (combination.contain(card)) {
          return combination;
        }
      }
      return {};
    }
    return firstExtending(list, card);
  }
  const CardCollection extended = firstExtending(list, card);
  if (!extended.empty()) {
    return extended;
  }
  decompose(rest | CardCollection::ofCard(card), second, secondList);
  for (const CardCollection& combination : secondList) {
    if (combination.contain(card)) {
      return combination;
    }
  }
  return {};
}

}  // namespace reference
