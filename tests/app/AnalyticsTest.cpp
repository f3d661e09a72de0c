/*
 * Checks that one analytics object fans each report out to its registered back-ends, and that the
 * factory hands out the null back-end. Recording back-ends write each call as one text line into a
 * journal held by shared pointer, so a test keeps its own handle after the back-ends have moved
 * into the fan-out. Two back-ends can share a journal, in which case each report shows up there
 * twice.
 */
#include <gtest/gtest.h>

#include "Classes/services/AnalyticsInterface.h"
#include "Classes/services/RecordingAnalytics.h"

namespace {

using vesko::MultiAnalytics;
using vesko::RecordingAnalytics;
using vesko::ServiceJournal;

TEST(Analytics, WithNoBackEndEveryReportDoesNothing) {
  MultiAnalytics fanOut;
  fanOut.trackScreen("Home scene");
  fanOut.trackEvent("Home scene", "Play button", "", -1);
  fanOut.trackEcommerceImpression({"a"}, "list");
  EXPECT_EQ(fanOut.size(), 0u);
}

TEST(Analytics, EveryReportReachesEachBackEndFirstRegisteredFirst) {
  auto first = std::make_shared<ServiceJournal>();
  auto both = std::make_shared<ServiceJournal>();
  MultiAnalytics fanOut;
  fanOut.addAnalytics(std::make_unique<RecordingAnalytics>(both));
  fanOut.addAnalytics(std::make_unique<RecordingAnalytics>(first));
  fanOut.addAnalytics(std::make_unique<RecordingAnalytics>(both));
  fanOut.addAnalytics(nullptr);  // ignored, so a report never reaches a null back-end
  EXPECT_EQ(fanOut.size(), 3u);

  fanOut.trackScreen("Game scene");
  fanOut.trackEvent("Game scene", "Settings button", "", -1);
  fanOut.trackGameStart("StartGame", "2");
  fanOut.trackGameEnd("Score", "2", 3);
  fanOut.trackEcommerce("a", "b", "c", 0.5f, true);
  // The item list is flattened into the journal line, so {"x", "y"} with "list" is expected as
  // x|y|list.
  fanOut.trackEcommerceImpression({"x", "y"}, "list");
  fanOut.trackEcommerceActionClickView("x");
  fanOut.trackEcommerceActionPurchase("y");

  const std::vector<std::string> expected{
      "analytics.trackScreen|Game scene",          "analytics.trackEvent|Game scene|Settings button||-1",
      "analytics.trackGameStart|StartGame|2",      "analytics.trackGameEnd|Score|2|3",
      "analytics.trackEcommerce|a|b|c|0.5|1",      "analytics.trackEcommerceImpression|x|y|list",
      "analytics.trackEcommerceActionClickView|x", "analytics.trackEcommerceActionPurchase|y",
  };
  EXPECT_EQ(first->lines(), expected);
  ASSERT_EQ(both->lines().size(), 2 * expected.size());
  // The two registrations of one journal receive each report back to back.
  for (std::size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(both->lines()[2 * i], expected[i]);
    EXPECT_EQ(both->lines()[2 * i + 1], expected[i]);
  }
}

TEST(Analytics, TheFactoryAlwaysGivesTheNullBackEnd) {
  auto analytics = vesko::AnalyticsFactory::create();
  ASSERT_NE(analytics, nullptr);
  EXPECT_NE(dynamic_cast<vesko::NullAnalytics*>(analytics.get()), nullptr);
}

}  // namespace
