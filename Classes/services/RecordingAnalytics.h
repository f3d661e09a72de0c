#pragma once

#include <memory>

#include "Classes/services/AnalyticsInterface.h"
#include "Classes/services/ServiceJournal.h"

namespace vesko {

// The analytics twin for tests: every report becomes a journal line
// ("analytics.trackScreen|Home scene", "analytics.trackEvent|cat|action|label|-1",
// values in their shortest decimal form). The journal outlives the back-end,
// which the locator owns.
class RecordingAnalytics : public AnalyticsInterface {
 public:
  explicit RecordingAnalytics(std::shared_ptr<ServiceJournal> journal) : journal_(std::move(journal)) {}

  void trackScreen(const std::string& screenName) const override;
  void trackEvent(const std::string& category, const std::string& action, const std::string& label,
                  float value) const override;
  void trackEcommerce(const std::string& a, const std::string& b, const std::string& c, float value,
                      bool flag) const override;
  void trackGameStart(const std::string& name, const std::string& detail) const override;
  void trackGameEnd(const std::string& name, const std::string& detail, int result) const override;
  void trackEcommerceImpression(std::vector<std::string> items, const std::string& list) const override;
  void trackEcommerceActionClickView(const std::string& item) const override;
  void trackEcommerceActionPurchase(const std::string& item) const override;

 private:
  void record(const std::string& call, const std::vector<std::string>& arguments) const;
  std::shared_ptr<ServiceJournal> journal_;
};

// A number as the journal writes it: -1, 0.5.
std::string journalNumber(double value);

}  // namespace vesko
