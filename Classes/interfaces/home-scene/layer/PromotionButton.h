#pragma once
// A cross-promotion tile for another game of the publisher: its title and icon from a
// promotion record of the remote update record. Pressing it only clicks; nothing in
// the game places one yet.

#include <string>

#include "Classes/common/WidgetDeclarations.h"
#include "Classes/services/AppVersion.h"
#include "platform/ui/Widget.h"
#include "uvo/loaders/ScreenBinding.h"

namespace vesko {

class PromotionButton : public platform::ui::Widget, public uvo::SceneBound {
 public:
  static constexpr const char* kSceneFile = "common/PromotionButton";
  static constexpr const char* kScreenName = "Promotion button";
  // `title` shown on it, `icon` a sprite frame (empty: the scene file's), `promotion` kept.
  static PromotionButton* createNode(const std::string& title, const std::string& icon, const AppEvent& promotion);
  static PromotionButton* create(const std::string& title, const std::string& icon, const AppEvent& promotion);
  using platform::ui::Widget::init;
  bool init(const std::string& title, const std::string& icon, const AppEvent& promotion);

  void onActionButtonPressed();
  const AppEvent& getPromotion() const { return promotion_; }
  platform::ui::Text* getTitleText() const { return textTitle_; }

 protected:
  const uvo::SceneBinding& sceneBinding() const override;
  void onSceneLoaded() override;

 private:
  std::string title_, icon_;
  AppEvent promotion_;
  platform::ui::Text* textTitle_ = nullptr;
  platform::Sprite* spriteIcon_ = nullptr;
};

}  // namespace vesko
