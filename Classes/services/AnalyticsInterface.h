#pragma once

#include <memory>
#include <string>
#include <vector>

namespace vesko {

// Where the user interface reports what the user sees and presses. Screens call
// trackScreen when they enter (some again when they resume); every button press
// is trackEvent(screen name, button, "", -1) right after the click sound. Calls
// come from the main thread. The e-commerce operations are part of the contract
// for back-ends that want them; nothing in the game calls them.
class AnalyticsInterface {
 public:
  virtual ~AnalyticsInterface() = default;
  virtual void trackScreen(const std::string& screenName) const = 0;
  virtual void trackEvent(const std::string& category, const std::string& action, const std::string& label,
                          float value) const = 0;
  virtual void trackEcommerce(const std::string& a, const std::string& b, const std::string& c, float value,
                              bool flag) const = 0;
  virtual void trackGameStart(const std::string& name, const std::string& detail) const = 0;
  virtual void trackGameEnd(const std::string& name, const std::string& detail, int result) const = 0;
  virtual void trackEcommerceImpression(std::vector<std::string> items, const std::string& list) const = 0;
  virtual void trackEcommerceActionClickView(const std::string& item) const = 0;
  virtual void trackEcommerceActionPurchase(const std::string& item) const = 0;
};

// The back-end that drops every report: the calls stay in place so a real
// back-end can be registered at start-up without touching any caller.
class NullAnalytics : public AnalyticsInterface {
 public:
  void trackScreen(const std::string&) const override {}
  void trackEvent(const std::string&, const std::string&, const std::string&, float) const override {}
  void trackEcommerce(const std::string&, const std::string&, const std::string&, float, bool) const override {}
  void trackGameStart(const std::string&, const std::string&) const override {}
  void trackGameEnd(const std::string&, const std::string&, int) const override {}
  void trackEcommerceImpression(std::vector<std::string>, const std::string&) const override {}
  void trackEcommerceActionClickView(const std::string&) const override {}
  void trackEcommerceActionPurchase(const std::string&) const override {}
};

// Forwards every report to each registered back-end, first-registered first.
// With none registered a report does nothing.
class MultiAnalytics : public AnalyticsInterface {
 public:
  void addAnalytics(std::unique_ptr<AnalyticsInterface> analytics);
  std::size_t size() const { return analytics_.size(); }

  void trackScreen(const std::string& screenName) const override;
  void trackEvent(const std::string& category, const std::string& action, const std::string& label,
                  float value) const override;
  void trackEcommerce(const std::string& a, const std::string& b, const std::string& c, float value,
                      bool flag) const override;
  void trackGameStart(const std::string& name, const std::string& detail) const override;
  void trackGameEnd(const std::string& name, const std::string& detail, int result) const override;
  // Each back-end gets its own copy of the list.
  void trackEcommerceImpression(std::vector<std::string> items, const std::string& list) const override;
  void trackEcommerceActionClickView(const std::string& item) const override;
  void trackEcommerceActionPurchase(const std::string& item) const override;

 private:
  std::vector<std::unique_ptr<AnalyticsInterface>> analytics_;
};

class AnalyticsFactory {
 public:
  enum class Type { Null = 0 };
  // Always a NullAnalytics: the game ships no other back-end.
  static std::unique_ptr<AnalyticsInterface> create(Type type = Type::Null);
};

}  // namespace vesko
