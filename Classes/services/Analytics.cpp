/*
 * Passes each report on to the registered back-ends in the order they were added, and supplies the
 * back-end that drops reports. MultiAnalytics owns its back-ends and implements the same
 * interface, so callers need not know how many there are.
 */
#include "Classes/services/AnalyticsInterface.h"

namespace vesko {

void MultiAnalytics::addAnalytics(std::unique_ptr<AnalyticsInterface> analytics) {
  // Null is dropped here, which lets the loops below call through each pointer without a check.
  if (analytics) analytics_.push_back(std::move(analytics));
}

void MultiAnalytics::trackScreen(const std::string& screenName) const {
  // Back-ends run one after another on the caller's thread, so a slow one delays the rest and the
  // caller.
  for (const auto& analytics : analytics_) analytics->trackScreen(screenName);
}

void MultiAnalytics::trackEvent(const std::string& category, const std::string& action, const std::string& label,
                                float value) const {
  for (const auto& analytics : analytics_) analytics->trackEvent(category, action, label, value);
}

void MultiAnalytics::trackEcommerce(const std::string& a, const std::string& b, const std::string& c, float value,
                                    bool flag) const {
  for (const auto& analytics : analytics_) analytics->trackEcommerce(a, b, c, value, flag);
}

void MultiAnalytics::trackGameStart(const std::string& name, const std::string& detail) const {
  for (const auto& analytics : analytics_) analytics->trackGameStart(name, detail);
}

void MultiAnalytics::trackGameEnd(const std::string& name, const std::string& detail, int result) const {
  for (const auto& analytics : analytics_) analytics->trackGameEnd(name, detail, result);
}

void MultiAnalytics::trackEcommerceImpression(std::vector<std::string> items, const std::string& list) const {
  // The list is copied for each call, not moved, since a move could leave later back-ends without
  // items.
  for (const auto& analytics : analytics_) analytics->trackEcommerceImpression(items, list);
}

void MultiAnalytics::trackEcommerceActionClickView(const std::string& item) const {
  for (const auto& analytics : analytics_) analytics->trackEcommerceActionClickView(item);
}

void MultiAnalytics::trackEcommerceActionPurchase(const std::string& item) const {
  for (const auto& analytics : analytics_) analytics->trackEcommerceActionPurchase(item);
}

// The type is not read; each call gives the caller a new object to own.
std::unique_ptr<AnalyticsInterface> AnalyticsFactory::create(Type) { return std::make_unique<NullAnalytics>(); }

}  // namespace vesko
