#pragma once

#include "tests/support/Cards.h"

namespace vesko_test {

using vesko_test::Card;
using vesko_test::CardCollection;
using vesko_test::Cards;
using vesko_test::describe;
using vesko_test::Groups;
using vesko_test::toVector;

}  // namespace vesko_test
