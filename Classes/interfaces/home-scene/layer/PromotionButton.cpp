/*
 * Builds a promotion button from a scene file. The title, icon name and promotion pass through the
 * scene reader and create() into init(), which only keeps them; onSceneLoaded() then puts the
 * title and icon into the bound widgets.
 */
#include "Classes/interfaces/home-scene/layer/PromotionButton.h"

#include "Classes/SceneUtils.h"
#include "Classes/services/ServiceLocator.h"
#include "platform/scene/Sprite.h"
#include "platform/scene/SpriteFrame.h"
#include "platform/ui/Text.h"

namespace vesko {

PromotionButton* PromotionButton::createNode(const std::string& title, const std::string& icon,
                                             const AppEvent& promotion) {
  return screenReader()
      .add<PromotionButton>("PromotionButton", title, icon, promotion)
      .read<PromotionButton>(kSceneFile);
}

PromotionButton* PromotionButton::create(const std::string& title, const std::string& icon, const AppEvent& promotion) {
  return platform::createInitialised<PromotionButton>(title, icon, promotion);
}

// The arguments are copied into members because they are needed again once the scene has loaded,
// after this call has returned.
bool PromotionButton::init(const std::string& title, const std::string& icon, const AppEvent& promotion) {
  if (!Widget::init()) return false;
  title_ = title;
  icon_ = icon;
  promotion_ = promotion;
  return true;
}

void PromotionButton::onSceneLoaded() {
  if (textTitle_) textTitle_->setString(title_);
  if (spriteIcon_ && !icon_.empty()) {
    // The icon is looked up by name in the sprite frame cache. With an empty name or no such
    // frame, the sprite keeps the picture it has from the scene file.
    if (platform::SpriteFrame* frame = platform::SpriteFrameCache::getInstance().getSpriteFrameByName(icon_))
      spriteIcon_->setSpriteFrame(frame);
  }
}

void PromotionButton::onActionButtonPressed() { reportButtonPress(kScreenName, "Action button"); }

const uvo::SceneBinding& PromotionButton::sceneBinding() const {
  UVO_SCENE_BINDING(PromotionButton, UVO_MEMBERS(textTitle_, spriteIcon_), UVO_HANDLERS(onActionButtonPressed));
}

}  // namespace vesko
