#pragma once

#include "tests/support/Cards.h"

namespace vesko_test {

using vesko_test::Cards;

}  // namespace vesko_test
