/*
 * Turns analytics reports into lines of the shared journal. Each tracking method flattens its
 * arguments to strings in parameter order and hands them to record, which adds the service prefix
 * and has journalLine join them. Tests compare text, so the number formatting here is part of what
 * they expect.
 */
#include "Classes/services/RecordingAnalytics.h"

#include <cstdio>

namespace vesko {

// %g keeps six significant digits and drops trailing zeros: 2.50 becomes "2.5", but 1234567
// becomes "1.23457e+06".
std::string journalNumber(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%g", value);
  return text;
}

void RecordingAnalytics::record(const std::string& call, const std::vector<std::string>& arguments) const {
  // Without a journal the report is silently dropped.
  if (journal_) journal_->add(journalLine("analytics." + call, arguments));
}

void RecordingAnalytics::trackScreen(const std::string& screenName) const { record("trackScreen", {screenName}); }

void RecordingAnalytics::trackEvent(const std::string& category, const std::string& action, const std::string& label,
                                    float value) const {
  record("trackEvent", {category, action, label, journalNumber(value)});
}

void RecordingAnalytics::trackEcommerce(const std::string& a, const std::string& b, const std::string& c, float value,
                                        bool flag) const {
  record("trackEcommerce", {a, b, c, journalNumber(value), flag ? "1" : "0"});
}

void RecordingAnalytics::trackGameStart(const std::string& name, const std::string& detail) const {
  record("trackGameStart", {name, detail});
}

void RecordingAnalytics::trackGameEnd(const std::string& name, const std::string& detail, int result) const {
  // An int is written in full, unlike the values that pass through journalNumber.
  record("trackGameEnd", {name, detail, std::to_string(result)});
}

void RecordingAnalytics::trackEcommerceImpression(std::vector<std::string> items, const std::string& list) const {
  // The vector is a copy, so appending leaves the caller's items alone. Items a and b with the
  // list shop give "analytics.trackEcommerceImpression|a|b|shop".
  items.push_back(list);
  record("trackEcommerceImpression", items);
}

void RecordingAnalytics::trackEcommerceActionClickView(const std::string& item) const {
  record("trackEcommerceActionClickView", {item});
}

void RecordingAnalytics::trackEcommerceActionPurchase(const std::string& item) const {
  record("trackEcommerceActionPurchase", {item});
}

}  // namespace vesko
