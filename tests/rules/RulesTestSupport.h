#pragma once

#include "tests/support/Positions.h"

namespace rules_test {

using namespace engine::vesko;
using test_support::as;
using test_support::ids;
using test_support::makeState;

}  // namespace rules_test
