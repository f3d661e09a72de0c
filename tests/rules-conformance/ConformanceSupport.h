#pragma once

#include "tests/support/Cards.h"

namespace conformance {

using test_support::Card;
using test_support::CardCollection;
using test_support::Cards;
using test_support::describe;
using test_support::Groups;
using test_support::toVector;

}  // namespace conformance
