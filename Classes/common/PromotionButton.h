#pragma once
// A cross-promotion tile for another game of the publisher: its title and icon from a
// promotion record of the remote update record. Pressing it only clicks; nothing in
// the game places one yet.

#include <string>

#include "Classes/common/SceneBinding.h"
#include "Classes/services/AppVersion.h"
#include "platform/ui/Widget.h"

namespace platform {
class Sprite;
namespace ui {
class Text;
}
}  // namespace platform

namespace vesko {

class PromotionButton : public platform::ui::Widget,
                        public platform::MemberAssignerProtocol,
                        public platform::SelectorResolverProtocol,
                        public platform::NodeLoadedListenerProtocol {
 public:
  static constexpr const char* kScreenName = "Promotion button";
  // `title` shown on it, `icon` a sprite frame (empty: the scene file's), `promotion` kept.
  static PromotionButton* createNode(const std::string& title, const std::string& icon, const AppEvent& promotion);
  static PromotionButton* create(const std::string& title, const std::string& icon, const AppEvent& promotion);
  bool init(const std::string& title, const std::string& icon, const AppEvent& promotion);

  void onActionButtonPressed();
  const AppEvent& getPromotion() const { return promotion_; }
  platform::ui::Text* getTitleText() const { return textTitle_; }

  bool onAssignMember(platform::Ref* target, const std::string& name, platform::Node* node) override;
  platform::MenuItemCallback onResolveMenuItemSelector(platform::Ref* target, const std::string& name) override;
  void onNodeLoaded(platform::Node* node, platform::NodeLoader* loader) override;

 private:
  std::string title_, icon_;
  AppEvent promotion_;
  platform::ui::Text* textTitle_ = nullptr;
  platform::Sprite* spriteIcon_ = nullptr;
};

}  // namespace vesko
