#pragma once
// The spinner: "waitingRun" turns once every 0.6 s while it is on the stage.

#include "platform/ui/Widget.h"
#include "uvo/loaders/ScreenBinding.h"

namespace platform {
class Sprite;
}

namespace vesko {

class WaitingSprite : public platform::ui::Widget, public uvo::SceneBound {
 public:
  static constexpr const char* kSceneFile = "common/WaitingSprite";
  static WaitingSprite* createNode();
  static WaitingSprite* create();
  void onEnter() override;

 protected:
  const uvo::SceneBinding& sceneBinding() const override;

 private:
  platform::Sprite* waitingRun_ = nullptr;
};

}  // namespace vesko
