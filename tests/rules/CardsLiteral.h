#pragma once

#include <cstdint>
#include <initializer_list>

#include "engine/vesko/CardTypes.h"

namespace rules_test {

// A card set written as a list of numbers; safe to keep in test-case tables, unlike an
// initializer_list, whose array dies with the full expression.
struct Cards {
    engine::vesko::CardCollection set;
    Cards(std::initializer_list<std::uint32_t> numbers) : set(engine::vesko::CardCollection::of(numbers)) {}
    operator engine::vesko::CardCollection() const { return set; }
};

} // namespace rules_test
