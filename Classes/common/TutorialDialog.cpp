#include "Classes/common/TutorialDialog.h"

#include "Classes/common/DialogLook.h"
#include "Classes/SceneUtils.h"
#include "Classes/services/ServiceLocator.h"
#include "platform/scene/Sprite.h"
#include "platform/scene/SpriteFrame.h"
#include "platform/ui/ScrollView.h"
#include "uvo/data/SettingKeys.h"

namespace vesko {

TutorialDialog* TutorialDialog::openNode() {
  return screenReader().add<TutorialDialog>("TutorialDialog").read<TutorialDialog>(kSceneFile);
}

TutorialDialog* TutorialDialog::create() { return uvo::dialog::createDialog<TutorialDialog>(); }

const char* cardFacePrefix(std::uint64_t face) { return face % 2 == 0 ? "classic-card-" : "normal-card-"; }

void TutorialDialog::onSceneLoaded() {
  if (itemContainerWidget_ == nullptr || layerDescription_ == nullptr) return;
  // The pages hang from the top of the scrolled area, which is exactly as tall as they are.
  layerDescription_->setAnchorPoint(platform::Vec2(0.5f, 1.0f));
  const platform::Size pages = layerDescription_->getContentSize();
  itemContainerWidget_->setInnerContainerSize(pages);
  layerDescription_->setPosition(platform::Vec2(pages.width / 2, itemContainerWidget_->getInnerContainerSize().height));
  itemContainerWidget_->setBounceEnabled(false);
  itemContainerWidget_->setDirection(platform::ui::ScrollView::Direction::Vertical);
  itemContainerWidget_->jumpToTop();
  showCardsInChosenFace();
}

void TutorialDialog::showCardsInChosenFace() {
  // The file draws the pages' cards in the classic face; a card is found by its picture.
  static const char* const kPieces[] = {"C", "M", "P", "X", "T", "Si", "S"};
  const std::string chosen = cardFacePrefix(uvo::get<uvo::setting::CardFrontStyle>());
  platform::SpriteFrameCache& frames = platform::SpriteFrameCache::getInstance();
  for (platform::Node* child : layerDescription_->getChildren()) {
    auto* card = dynamic_cast<platform::Sprite*>(child);
    if (card == nullptr) continue;
    for (const char* piece : kPieces) {
      for (int colour = 0; colour < 4; ++colour) {
        const std::string name = std::string(piece) + "-" + std::to_string(colour) + ".png";
        if (card->isFrameDisplayed(frames.getSpriteFrameByName(cardFacePrefix(0) + name)))
          card->setSpriteFrame(chosen + name);
      }
    }
  }
}

const uvo::SceneBinding& TutorialDialog::sceneBinding() const {
  using B = uvo::BindingOf<TutorialDialog>;
  static const uvo::SceneBinding binding{"TutorialDialog",
                                         PLATFORM_HERE,
                                         {B::member("itemContainerWidget", &TutorialDialog::itemContainerWidget_),
                                          B::member("layerDescription", &TutorialDialog::layerDescription_)},
                                         {B::handler("onBackButtonPressed", &TutorialDialog::onBackButtonPressed)}};
  return binding;
}

}  // namespace vesko
