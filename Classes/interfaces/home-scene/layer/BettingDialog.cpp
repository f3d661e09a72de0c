/*
 * Keeps the balance, the stored stake level and the widgets bound from the scene file in step. The
 * opening flag travels through the scene reader and create() into initWithParams(); the stake
 * labels are written once when the scene has loaded, while whatever depends on the balance is
 * redone by refresh() on each entry. Both refresh() and a level press go through select(), the one
 * place here that moves the marker and writes the level.
 */
#include "Classes/interfaces/home-scene/layer/BettingDialog.h"

#include <algorithm>
#include <stdexcept>

#include "Classes/SceneUtils.h"
#include "Classes/interfaces/game-scene/GameScene.h"
#include "Classes/services/ServiceLocator.h"
#include "platform/scene/Sprite.h"
#include "platform/scene/Scale9Sprite.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "uvo/data/SettingKeys.h"

namespace vesko {
BettingDialog* BettingDialog::openNode(bool fromTable) {
  return screenReader().add<BettingDialog>(kNames.className, fromTable).read<BettingDialog>(kNames.sceneFile);
}

BettingDialog* BettingDialog::create(bool fromTable) {
  return uvo::dialog::createDialogWith<BettingDialog>(
      [fromTable](BettingDialog& d) { return d.initWithParams(fromTable); });
}

bool BettingDialog::initWithParams(bool fromTable) {
  fromTable_ = fromTable;
  return CommonDialog::init();
}

void BettingDialog::onSceneLoaded() {
  for (std::size_t i = 0; i < kBettingLevelCount; ++i)
    if (levelLabels_[i]) levelLabels_[i]->setString(formatMoney(getBettingMoney(i), false));
}

void BettingDialog::onEnter() {
  CommonDialog::onEnter();
  refresh();
}

void BettingDialog::refresh() {
  const std::int64_t balance = uvo::get<uvo::setting::Balance>(std::uint64_t{0});
  // Signed on purpose: a negative result means that no level is affordable and has to be caught
  // before the cast to unsigned below.
  const int highest = getHighestAffordableLevel(balance);
  for (std::size_t i = 0; i < kBettingLevelCount; ++i) {
    const bool affordable = balance >= getBettingMoney(i);
    if (levelLabels_[i]) {
      levelLabels_[i]->setTextColor(affordable ? platform::Color4B(255, 255, 255, 255)
                                               : platform::Color4B(150, 150, 150, 200));
    }
    if (levelButtons_[i]) levelButtons_[i]->setEnabled(affordable);
  }
  if (moneyLabel_) moneyLabel_->setString(formatMoney(balance, false));
  if (highest < 0) {
    if (selectedLevelSprite_) selectedLevelSprite_->setVisible(false);
    if (playButton_) playButton_->setEnabled(false);
    // Leaves before select(), so the stored level is untouched while nothing is affordable and can
    // be picked up again on a later entry.
    return;
  }
  if (selectedLevelSprite_) selectedLevelSprite_->setVisible(true);
  const std::uint64_t stored = uvo::get<uvo::setting::BettingLevel>();
  // With level 5 stored and 3 the highest affordable, this selects 3 and also stores 3, so a
  // later, larger balance does not bring 5 back by itself.
  select(std::min<std::uint64_t>(static_cast<std::uint64_t>(highest), stored));
  if (playButton_) playButton_->setEnabled(true);
}

void BettingDialog::select(std::size_t level) {
  // at() throws on a bad level before the marker has moved or the setting has been written.
  platform::ui::Widget* button = levelButtons_.at(level);
  if (selectedLevelSprite_ && button) {
    const platform::RefPtr<platform::Sprite> moving(selectedLevelSprite_);  // alive between its two parents
    selectedLevelSprite_->removeFromParentAndCleanup(false);
    const platform::Size size = button->getContentSize();
    // Coordinates are relative to the button that becomes the parent: a 200 by 80 button gives
    // (100, 40), its middle.
    selectedLevelSprite_->setPosition(platform::Vec2(size.width / 2, size.height / 2));
    button->addChild(selectedLevelSprite_, 10);
  }
  // Stored even when the marker or the button is absent from the scene.
  uvo::set<uvo::setting::BettingLevel>(level);
}

void BettingDialog::onLevelButtonPressed(std::size_t level) {
  // Checked ahead of the report, so a level out of range leaves no press in the log.
  if (level >= kBettingLevelCount) throw std::out_of_range("array::at");
  reportButtonPress(kNames.screenName, "Level " + std::to_string(level) + " button");
  select(level);
}

void BettingDialog::onPlayButtonPressed() {
  reportButtonPress(kNames.screenName, "Play button");
  // Disabled before the table opens so that a second tap cannot open it twice; refresh() decides
  // its state again on the next entry.
  if (playButton_) playButton_->setEnabled(false);
  GameScene::openScene(false);
}

const uvo::SceneBinding& BettingDialog::sceneBinding() const {
  UVO_SCENE_BINDING(
      BettingDialog, B::numbered("level", "Button", &BettingDialog::levelButtons_),
      B::numbered("level", "Label", &BettingDialog::levelLabels_),
      UVO_MEMBERS(selectedLevelSprite_, moneyLabel_, playButton_, adsSpace_, reservedForAds_),
      B::numberedHandler("onLevel", "ButtonPressed", kBettingLevelCount, &BettingDialog::onLevelButtonPressed),
      UVO_HANDLERS(onPlayButtonPressed, onBackButtonPressed));
}

}  // namespace vesko
