#include <gtest/gtest.h>

#include "standins/Standins.h"

namespace {

// Every suite here talks to the desktop's phone stand-ins, as the game does.
class StandinsEnvironment : public testing::Environment {
 public:
  void SetUp() override { standins::installPhoneStandins(); }
};

[[maybe_unused]] testing::Environment* const kStandins = testing::AddGlobalTestEnvironment(new StandinsEnvironment);

}  // namespace
