#pragma once

#include <string>

#include "uvo/loaders/ScreenBinding.h"
#include "platform/ui/Widget.h"

namespace platform {
class Sprite;
}

namespace vesko {

// Fills the screen area kept for a banner. Members "backgroundSprite" and
// "textSprite" (sprites; another kind is an assertion, other names are not
// taken). Whenever its size changes, the background stretches to fill it
// exactly and the text sprite scales uniformly to fit two thirds of it; both are
// centred. Loading ends by applying its own size once.
class AdsBackground : public platform::ui::Widget, public uvo::SceneBound {
 public:
  static constexpr char kClassName[] = "AdsBackground";

  static AdsBackground* create();

  void setContentSize(const platform::Size& size) override;

  platform::Sprite* getBackgroundSprite() const { return backgroundSprite_; }
  platform::Sprite* getTextSprite() const { return textSprite_; }
  std::string getDescription() const override { return kClassName; }

 protected:
  const uvo::SceneBinding& sceneBinding() const override;
  void onSceneLoaded() override;

 private:
  platform::Sprite* backgroundSprite_ = nullptr;  // children, kept by the tree
  platform::Sprite* textSprite_ = nullptr;
};

}  // namespace vesko
