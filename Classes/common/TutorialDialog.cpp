#include "Classes/common/TutorialDialog.h"

#include "Classes/common/CardPictures.h"
#include "Classes/common/DialogLook.h"
#include "Classes/common/ScreenLoaders.h"
#include "Classes/common/WordedPictures.h"
#include "Classes/services/ServiceLocator.h"
#include "platform/scene/Sprite.h"
#include "platform/scene/SpriteFrame.h"
#include "platform/ui/ScrollView.h"
#include "uvo/data/SettingKeys.h"

namespace vesko {

TutorialDialog* TutorialDialog::openNode() {
  ScreenLoaders loaders;
  loaders.add("TutorialDialog", [] { return create(); });
  return loaders.read<TutorialDialog>("common/TutorialDialog");
}

TutorialDialog* TutorialDialog::create() { return createDialog<TutorialDialog>(); }

bool TutorialDialog::init() {
  if (!Dialog::init()) return false;
  addCommonLook(this);
  return true;
}

void TutorialDialog::onEnter() {
  Dialog::onEnter();
  ServiceLocator::getAnalytics()->trackScreen(kScreenName);
}

void TutorialDialog::onBackButtonPressed() {
  reportButtonPress(kScreenName, "Back button");
  hide();
}

void TutorialDialog::onNodeLoaded(platform::Node*, platform::NodeLoader*) {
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

bool TutorialDialog::onAssignMember(platform::Ref* target, const std::string& name, platform::Node* node) {
  if (target != this) return false;
  constexpr const char* kFile = "Classes/common/TutorialDialog";
  if (name == "itemContainerWidget") return takeMember(node, itemContainerWidget_, kFile, __LINE__);
  if (name == "layerDescription") return takeMember(node, layerDescription_, kFile, __LINE__);
  return false;
}

platform::MenuItemCallback TutorialDialog::onResolveMenuItemSelector(platform::Ref* target, const std::string& name) {
  if (target != this) return {};
  return resolveSelector(name, {{"onBackButtonPressed", [this] { onBackButtonPressed(); }}});
}

}  // namespace vesko
