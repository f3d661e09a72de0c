#pragma once
// The splash: the welcome picture and the logo for two seconds, then the home scene.
// Creating it arms the daily-reward prompt (key 32), so the home scene offers the
// reward once per start of the process and not on every return from a table.

#include "platform/scene/Node.h"

namespace platform {
class Scene;
}

namespace vesko {

class LaunchScene : public platform::Node {
 public:
  static constexpr float kSplashSeconds = 2.0f;
  static constexpr const char* kScreenName = "Launch scene";
  // The welcome picture behind the splash; start-up decodes it alongside the sheets.
  static constexpr const char* kWelcomePicture = "bg-welcome.vtex";

  // A new scene holding the splash, made the director's first running scene.
  static platform::Scene* openScene();
  static LaunchScene* create();

  bool init() override;
  void onEnter() override;
  void resume() override;
};

}  // namespace vesko
