#pragma once
// Decides when to ask for a rating. At start-up `initialize` counts the launches of
// the running version (keys 12, 13) and, when the version changed, forgets the answer
// and restarts the clock (keys 14, 15). `tryShow` opens the prompt when it is due (see
// isRatePromptDue); the answer is stored by `setRate`.

#include "uvo/data/SettingKeys.h"

namespace vesko {

class AppRateManager {
 public:
  static AppRateManager& getInstance();

  void initialize();
  bool canShow() const;
  // Opens the rating dialog at the top level when canShow(); true when it opened.
  bool tryShow();
  void setRate(uvo::AppRate rate);
  void openUrl() const;

  // A fresh process (tests): not initialised.
  void resetForTesting() { initialized_ = false; }

 private:
  AppRateManager() = default;
  bool initialized_ = false;
};

}  // namespace vesko
