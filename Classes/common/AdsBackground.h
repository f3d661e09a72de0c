#pragma once

#include <string>

#include "platform/reader/ReaderProtocols.h"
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
class AdsBackground : public platform::ui::Widget,
                      public platform::MemberAssignerProtocol,
                      public platform::NodeLoadedListenerProtocol {
 public:
  static constexpr char kClassName[] = "AdsBackground";

  static AdsBackground* create();

  void setContentSize(const platform::Size& size) override;
  bool onAssignMember(platform::Ref* target, const std::string& memberName, platform::Node* node) override;
  void onNodeLoaded(platform::Node* node, platform::NodeLoader* loader) override;

  platform::Sprite* getBackgroundSprite() const { return backgroundSprite_; }
  platform::Sprite* getTextSprite() const { return textSprite_; }
  std::string getDescription() const override { return kClassName; }

 private:
  platform::Sprite* backgroundSprite_ = nullptr;  // children, kept by the tree
  platform::Sprite* textSprite_ = nullptr;
};

}  // namespace vesko
