#include "Classes/common/TutorialDialog.h"

#include "Classes/common/CardPictures.h"
#include "Classes/common/WordedPictures.h"
#include "Classes/services/ServiceLocator.h"
#include "platform/scene/Sprite.h"
#include "platform/scene/SpriteFrame.h"
#include "platform/ui/ScrollView.h"
#include "uvo/data/SettingKeys.h"

namespace vesko {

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
  // The file draws the pages' cards in the classic face in Vietnamese; a card is found by
  // its picture and then shown in the chosen face and the current language.
  const std::uint64_t chosen = uvo::get<uvo::setting::CardFrontStyle>();
  platform::SpriteFrameCache& frames = platform::SpriteFrameCache::getInstance();
  for (platform::Node* child : layerDescription_->getChildren()) {
    auto* card = dynamic_cast<platform::Sprite*>(child);
    if (card == nullptr) continue;
    for (unsigned piece = 0; piece < 7; ++piece) {
      for (unsigned colour = 0; colour < 4; ++colour) {
        const std::string inFile = wordedFrameName(cardFrontPicture(piece, colour, 0), Language::Vietnamese);
        if (card->isFrameDisplayed(frames.getSpriteFrameByName(inFile)))
          showWordedFrame(card, cardFrontPicture(piece, colour, chosen));
      }
    }
  }
}

const uvo::SceneBinding& TutorialDialog::sceneBinding() const {
  UVO_SCENE_BINDING(TutorialDialog, UVO_MEMBERS(itemContainerWidget_, layerDescription_),
                    UVO_HANDLERS(onBackButtonPressed));
}

}  // namespace vesko
