#pragma once

#include <string>

#include "platform/scene/Scale9Sprite.h"
#include "platform/ui/Button.h"

namespace vesko {

// A button that flips one audio switch. Entering the scene shows the icon of the
// switch ("btn-sound-on.png" / "btn-sound-off.png" sheet frames; both buttons use
// them). A click plays the click sound, flips the switch through the audio
// service, shows the new icon, then reports (category, "Enabled"/"Disabled", "", -1).
class AudioSwitchButton : public platform::ui::Button {
 public:
  static constexpr char kOnFrame[] = "btn-sound-on.png";
  static constexpr char kOffFrame[] = "btn-sound-off.png";

  bool init() override;
  void onEnter() override;
  void updateIcon(bool on);
  // The frame the icon shows now ("" before the first update).
  const std::string& getIconFrame() const { return iconFrame_; }

 protected:
  virtual bool isSwitchOn() const = 0;
  virtual void setSwitch(bool on) = 0;
  virtual const char* category() const = 0;

 private:
  void onClicked();
  std::string iconFrame_;
};

// Sound effects on and off (key 4).
class SoundButton : public AudioSwitchButton {
 public:
  static SoundButton* create();
  std::string getDescription() const override { return "SoundButton"; }

 protected:
  bool isSwitchOn() const override;
  void setSwitch(bool on) override;
  const char* category() const override { return "Sound button"; }
};

// Background music on and off (key 5).
class MusicButton : public AudioSwitchButton {
 public:
  static MusicButton* create();
  std::string getDescription() const override { return "MusicButton"; }

 protected:
  bool isSwitchOn() const override;
  void setSwitch(bool on) override;
  const char* category() const override { return "Music button"; }
};

}  // namespace vesko
