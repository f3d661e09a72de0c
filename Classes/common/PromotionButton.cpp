/*
 * Shows a promotion's title and icon on a tile read from a scene file. The values are stored when
 * the reader creates the tile, but reach the screen only in onNodeLoaded(), after the members have
 * been assigned. A tile made by create() alone therefore has no text or icon node to show them.
 */
#include "Classes/common/PromotionButton.h"

#include "Classes/common/ScreenLoaders.h"
#include "Classes/services/ServiceLocator.h"
#include "platform/scene/Sprite.h"
#include "platform/scene/SpriteFrame.h"
#include "platform/ui/Text.h"

namespace vesko {

PromotionButton* PromotionButton::createNode(const std::string& title, const std::string& icon,
                                             const AppEvent& promotion) {
  ScreenLoaders loaders;
  // The factory captures copies of the three values and hands them to create() when the reader
  // meets the class name, which must be the one the scene file uses.
  loaders.add("PromotionButton", [=] { return create(title, icon, promotion); });
  return loaders.read<PromotionButton>("common/PromotionButton");
}

PromotionButton* PromotionButton::create(const std::string& title, const std::string& icon, const AppEvent& promotion) {
  return platform::createInitialised<PromotionButton>(title, icon, promotion);
}

bool PromotionButton::init(const std::string& title, const std::string& icon, const AppEvent& promotion) {
  if (!Widget::init()) return false;
  title_ = title;
  icon_ = icon;
  promotion_ = promotion;
  return true;
}

void PromotionButton::onNodeLoaded(platform::Node*, platform::NodeLoader*) {
  if (textTitle_) textTitle_->setString(title_);
  // An empty icon name, or one the frame cache does not know, leaves the picture of the scene file
  // in place.
  if (spriteIcon_ && !icon_.empty()) {
    if (platform::SpriteFrame* frame = platform::SpriteFrameCache::getInstance().getSpriteFrameByName(icon_))
      spriteIcon_->setSpriteFrame(frame);
  }
}

void PromotionButton::onActionButtonPressed() { reportButtonPress(kScreenName, "Action button"); }

// Only names aimed at this tile are taken. A known name answers true even when its node has the
// wrong kind, and the member is then null.
bool PromotionButton::onAssignMember(platform::Ref* target, const std::string& name, platform::Node* node) {
  if (target != this) return false;
  constexpr const char* kFile = "Classes/interfaces/home-scene/layer/PromotionButton";
  if (name == "textTitle") return takeMember(node, textTitle_, kFile, __LINE__);
  if (name == "spriteIcon") return takeMember(node, spriteIcon_, kFile, __LINE__);
  return false;
}

platform::MenuItemCallback PromotionButton::onResolveMenuItemSelector(platform::Ref* target, const std::string& name) {
  if (target != this) return {};
  return resolveSelector(name, {{"onActionButtonPressed", [this] { onActionButtonPressed(); }}});
}

}  // namespace vesko
