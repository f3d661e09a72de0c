#include <gtest/gtest.h>

#include "platform/files/BuildSettings.h"
#include "platform/files/FileLayer.h"
#include "tests/platform-services/TempFolder.h"
#include "tools/vesko-savekill/KillHarness.h"

namespace {

// A writer killed at random moments leaves the old file or the new one, whole.
TEST(SaveFileKill, EveryKillLeavesAWholeFile) {
  platform::FileLayer::getInstance().setSaveKey(platform::build::saveKey());
  TempFolder folder;
  for (std::uint32_t seed : {1u, 2u}) {
    const vesko::savekill::KillReport report = vesko::savekill::runKills(folder.path(), 20, seed);
    EXPECT_EQ(report.kills, 20);
    EXPECT_EQ(report.damaged, 0) << report.firstProblem;
    EXPECT_EQ(report.oldFile + report.newFile, 20);
  }
}

}  // namespace
