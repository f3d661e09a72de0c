/*
 * Writes a seat's picture, name, balance and turn border into nodes bound from the scene. A node
 * the scene did not supply stays null, and the setters then skip it.
 */
#include "Classes/interfaces/game-scene/nodes/AvatarSprite.h"

#include "Classes/GameUtility.h"
#include "Classes/interfaces/game-scene/TableServices.h"

namespace vesko {

using namespace platform;

AvatarSprite* AvatarSprite::create() { return createInitialised<AvatarSprite>(); }

const uvo::SceneBinding& AvatarSprite::sceneBinding() const {
  UVO_SCENE_BINDING(AvatarSprite,
                    UVO_MEMBERS(avatarSprite_, borderSprite_, nameLabel_, moneyLabel_, moneyLayer_, backgroundSprite_));
}

void AvatarSprite::setPlayerName(const std::string& name) {
  if (nameLabel_) nameLabel_->setString(name);
}

// The label is written first, because the layer is measured around it. The layer's size is set to
// zero before measuring, so the size left by an earlier, longer amount does not count.
void AvatarSprite::setMoney(std::int64_t money) {
  if (moneyLabel_) moneyLabel_->setString(table::formatMoney(money, false));
  if (moneyLayer_) {
    // The plate fits the new text.
    moneyLayer_->setContentSize(Size::ZERO);
    moneyLayer_->setContentSize(cascadeContentSize(moneyLayer_, -1));
  }
}

// The frame name is kept even without a sprite, so getAvatarFrame() still answers.
void AvatarSprite::setAvatarSprite(const std::string& frameName) {
  avatarFrame_ = frameName;
  if (avatarSprite_) avatarSprite_->setSpriteFrame(frameName);
}

void AvatarSprite::showBorder() const {
  if (borderSprite_) borderSprite_->setVisible(true);
}
void AvatarSprite::hideBorder() const {
  if (borderSprite_) borderSprite_->setVisible(false);
}
bool AvatarSprite::isBorderShown() const { return borderSprite_ && borderSprite_->isVisible(); }

// Hides the bound children; the plate node itself stays visible.
void AvatarSprite::dissableAllChildren() {
  for (Node* n : std::initializer_list<Node*>{avatarSprite_, borderSprite_, nameLabel_, moneyLabel_, moneyLayer_,
                                              backgroundSprite_})
    if (n) n->setVisible(false);
}

}  // namespace vesko
