/*
 * Refits two scene-bound sprites each time the widget is given a size. Loading ends with
 * onSceneLoaded sending the current size through setContentSize again, since a call made before
 * the sprites were bound skips them.
 */
#include "Classes/common/AdsBackground.h"

#include <algorithm>

#include "platform/scene/Sprite.h"

namespace vesko {

AdsBackground* AdsBackground::create() { return platform::createInitialised<AdsBackground>(); }

void AdsBackground::setContentSize(const platform::Size& size) {
  Widget::setContentSize(size);
  const platform::Vec2 centre(size.width / 2, size.height / 2);
  if (backgroundSprite_ != nullptr) {
    const platform::Size own = backgroundSprite_->getContentSize();
    if (own.width > 0 && own.height > 0) {
      backgroundSprite_->setScaleX(size.width / own.width);
      backgroundSprite_->setScaleY(size.height / own.height);
    }
    backgroundSprite_->setPosition(centre);
  }
  if (textSprite_ != nullptr) {
    const platform::Size own = textSprite_->getContentSize();
    if (own.width > 0 && own.height > 0) {
      // The smaller ratio wins, so both sides fit. A 400 x 40 text in a 320 x 50 area gives
      // min(0.533, 0.833) = 0.533 and is drawn about 213 wide.
      textSprite_->setScale(std::min(size.width / 1.5f / own.width, size.height / 1.5f / own.height));
    }
    textSprite_->setPosition(centre);
  }
}

const uvo::SceneBinding& AdsBackground::sceneBinding() const {
  UVO_SCENE_BINDING(AdsBackground, UVO_MEMBERS(backgroundSprite_, textSprite_));
}

void AdsBackground::onSceneLoaded() { setContentSize(getContentSize()); }

}  // namespace vesko
