#pragma once

#include "tests/support/Cards.h"

namespace rules_test {

using test_support::Cards;

}  // namespace rules_test
