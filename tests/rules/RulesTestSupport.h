#pragma once

#include "tests/support/Positions.h"

namespace vesko_test {

using namespace engine::vesko;
using vesko_test::as;
using vesko_test::ids;
using vesko_test::makeState;

}  // namespace vesko_test
