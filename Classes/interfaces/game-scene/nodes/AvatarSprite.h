#pragma once
// The avatar plate of a seat: picture, name, balance (its plate fits the text) and the
// border of the seat whose turn it is.

#include <cstdint>
#include <string>

#include "platform/scene/Node.h"
#include "platform/scene/Sprite.h"
#include "platform/ui/Text.h"
#include "platform/ui/Widget.h"
#include "uvo/loaders/ScreenBinding.h"

namespace vesko {

class AvatarSprite : public platform::Node, public uvo::SceneBound {
 public:
  static AvatarSprite* create();
  void setPlayerName(const std::string& name);
  void setMoney(std::int64_t money);
  void setAvatarSprite(const std::string& frameName);
  void showBorder() const;
  void hideBorder() const;
  bool isBorderShown() const;
  void dissableAllChildren();
  const std::string& getAvatarFrame() const { return avatarFrame_; }
  platform::ui::Text* getMoneyLabel() const { return moneyLabel_; }
  platform::ui::Text* getNameLabel() const { return nameLabel_; }

 protected:
  const uvo::SceneBinding& sceneBinding() const override;

 private:
  platform::Sprite* avatarSprite_ = nullptr;
  platform::Sprite* borderSprite_ = nullptr;
  platform::ui::Text* nameLabel_ = nullptr;
  platform::ui::Text* moneyLabel_ = nullptr;
  platform::ui::Widget* moneyLayer_ = nullptr;
  platform::Sprite* backgroundSprite_ = nullptr;
  std::string avatarFrame_;
};

}  // namespace vesko
