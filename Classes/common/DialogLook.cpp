#include "Classes/common/DialogLook.h"

#include "Classes/ads/AdsManager.h"
#include "platform/director/Director.h"
#include "platform/director/View.h"
#include "platform/scene/LayerColor.h"
#include "platform/ui/Button.h"
#include "uvo/dialog/Dialog.h"

namespace vesko {

const char* buttonPicture(ButtonRole role) {
  switch (role) {
    case ButtonRole::Primary: return "btn-pill-green.png";
    case ButtonRole::Neutral: return "btn-pill-grey.png";
    case ButtonRole::Destructive: return "btn-pill-red.png";
    case ButtonRole::Choice: return "btn-pill-blue.png";
    case ButtonRole::Reward: return "btn-pill-orange.png";
  }
  return "btn-pill-grey.png";
}

void applyButtonRole(platform::ui::Button* button, ButtonRole role) {
  if (button == nullptr) return;
  button->loadTextureNormal(buttonPicture(role), platform::ui::Widget::TextureResType::Plist);
  button->loadTexturePressed(buttonPicture(role), platform::ui::Widget::TextureResType::Plist);
}

void dimAndCentre(uvo::dialog::Dialog* dialog) {
  platform::Node* container = dialog->getContainer();
  if (container == nullptr) return;
  // The shade covers the bands beside the design too, where a window of another shape
  // shows the table's cloth, so nothing beneath looks live; with a margin of a whole
  // window on every side, it still covers them when the window is reshaped while shown.
  platform::Director* director = platform::Director::getInstance();
  const platform::Size window = director->getWinSize();
  platform::Rect shaded(-window.width, -window.height, 3 * window.width, 3 * window.height);
  if (director->getView() != nullptr) shaded = shaded.unionWithRect(director->getView()->getDrawnRect());
  platform::LayerColor* shade =
      platform::LayerColor::create(platform::Color4B(0, 0, 0, 100), shaded.size.width, shaded.size.height);
  shade->setPosition(shaded.origin);
  container->addChild(shade, -1);
  dialog->setPosition(platform::Vec2(window.width / 2, window.height / 2));
}

void addCommonLook(uvo::dialog::Dialog* dialog) {
  dialog->addDialogWillShowCallback([](uvo::dialog::Dialog* d) { dimAndCentre(d); }, 0);
}

void hideBannerWhileShown(uvo::dialog::Dialog* dialog) {
  dialog->addDialogDidShowCallback([](uvo::dialog::Dialog*) { AdsManager::getInstance().hideBannerAd(); }, 0);
  dialog->addDialogDidHideCallback([](uvo::dialog::Dialog*) { AdsManager::getInstance().showBannerAd(); }, 0);
}

}  // namespace vesko
