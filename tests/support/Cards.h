#pragma once

// Card sets written as card numbers, for tests and their case tables.

#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include "engine/vesko/CardTypes.h"

namespace vesko_test {

using engine::vesko::Card;
using engine::vesko::CardCollection;

// A card set written as a list of numbers; safe to keep in test-case tables, unlike an
// initializer_list, whose array dies with the full expression.
struct Cards {
  CardCollection set;
  Cards(std::initializer_list<std::uint32_t> numbers) : set(CardCollection::of(numbers)) {}
  operator CardCollection() const { return set; }
};

// A list of card sets, e.g. the combinations a decomposition must produce, in order.
struct Groups {
  std::vector<CardCollection> sets;
  Groups(std::initializer_list<Cards> groups) {
    for (const Cards& group : groups) {
      sets.push_back(group.set);
    }
  }
};

inline std::vector<CardCollection> sets(std::initializer_list<std::initializer_list<std::uint32_t>> groups) {
  std::vector<CardCollection> result;
  for (auto group : groups) {
    result.push_back(CardCollection::of(group));
  }
  return result;
}

// Any list of card sets (a CombinationList, a StaticVector) as a comparable vector.
template <class List>
std::vector<CardCollection> toVector(const List& list) {
  return {list.begin(), list.end()};
}

inline CardCollection cards(const std::vector<unsigned int>& numbers) {
  CardCollection collection;
  for (unsigned int number : numbers) {
    collection.insert(Card(number));
  }
  return collection;
}

inline std::string describe(const std::vector<CardCollection>& sets) {
  std::string text;
  for (const CardCollection& set : sets) {
    text += "[" + engine::getDescription(set) + "] ";
  }
  return text.empty() ? "none" : text;
}

}  // namespace vesko_test
