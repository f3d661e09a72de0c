#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include "engine/vesko/CardTypes.h"

namespace conformance {

using engine::vesko::Card;
using engine::vesko::CardCollection;

// A card set written as card numbers; kept by value so that case tables can hold it.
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

template <class List>
std::vector<CardCollection> toVector(const List& list) {
    return {list.begin(), list.end()};
}

inline std::string describe(const std::vector<CardCollection>& sets) {
    std::string text;
    for (const CardCollection& set : sets) {
        text += "[" + engine::getDescription(set) + "] ";
    }
    return text.empty() ? "none" : text;
}

} // namespace conformance
