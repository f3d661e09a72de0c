#pragma once

#include "Classes/components/Preferences.h"
#include "platform/base/RefPtr.h"

namespace vesko {

class MultilingualLabel;

// The player's notice that progress is not reaching the disk: one small line along the
// bottom of whatever scene runs, in the current language, while the preferences'
// saving state is not Fine ("cannot be saved, tried again at the next move" or "another
// copy of the game is open, this one does not save"). It stays through scene changes
// (each frame it moves to the running scene if needed) and goes away once a write
// succeeds. Main thread only.
class SavingNotice {
 public:
  static SavingNotice& getInstance();

  void show(Preferences::Saving saving);
  Preferences::Saving showing() const { return saving_; }
  // The text key of the line shown, or null when none is.
  const char* textKey() const;
  // The line, while shown (tests look at it).
  MultilingualLabel* label() const { return label_.get(); }

 private:
  void followRunningScene();

  Preferences::Saving saving_ = Preferences::Saving::Fine;
  platform::RefPtr<MultilingualLabel> label_;
};

}  // namespace vesko
