#include "Classes/interfaces/home-scene/layer/BettingDialog.h"

#include <algorithm>
#include <stdexcept>

#include "Classes/common/DialogLook.h"
#include "Classes/common/ScreenLoaders.h"
#include "Classes/interfaces/game-scene/GameScene.h"
#include "Classes/services/ServiceLocator.h"
#include "platform/scene/Sprite.h"
#include "platform/scene/Scale9Sprite.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "uvo/data/SettingKeys.h"

namespace vesko {
namespace {

constexpr const char* kFile = "Classes/interfaces/home-scene/layer/BettingDialog";

// "level3Button" -> 3 for the given prefix and suffix; -1 when it does not match.
int levelIn(const std::string& name, const std::string& prefix, const std::string& suffix) {
  if (name.size() != prefix.size() + 1 + suffix.size() || name.rfind(prefix, 0) != 0) return -1;
  if (name.compare(prefix.size() + 1, suffix.size(), suffix) != 0) return -1;
  const char digit = name[prefix.size()];
  return digit >= '0' && digit <= '7' ? digit - '0' : -1;
}

}  // namespace

BettingDialog* BettingDialog::openNode(bool fromTable) {
  ScreenLoaders loaders;
  loaders.add("BettingDialog", [fromTable] { return create(fromTable); });
  return loaders.read<BettingDialog>("common/BettingDialog");
}

BettingDialog* BettingDialog::create(bool fromTable) {
  return createDialogWith<BettingDialog>([fromTable](BettingDialog& d) { return d.initWithParams(fromTable); });
}

BettingDialog::~BettingDialog() = default;

bool BettingDialog::initWithParams(bool fromTable) {
  if (!Dialog::init()) return false;
  fromTable_ = fromTable;
  addCommonLook(this);
  return true;
}

void BettingDialog::onNodeLoaded(platform::Node*, platform::NodeLoader*) {
  for (std::size_t i = 0; i < kBettingLevelCount; ++i)
    if (levelLabels_[i]) levelLabels_[i]->setString(formatMoney(getBettingMoney(i), false));
}

void BettingDialog::onEnter() {
  Dialog::onEnter();
  ServiceLocator::getAnalytics()->trackScreen(kScreenName);
  refresh();
}

void BettingDialog::refresh() {
  const std::int64_t balance = uvo::get<uvo::setting::Balance>(std::uint64_t{0});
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
    return;
  }
  if (selectedLevelSprite_) selectedLevelSprite_->setVisible(true);
  const std::uint64_t stored = uvo::get<uvo::setting::BettingLevel>();
  select(std::min<std::uint64_t>(static_cast<std::uint64_t>(highest), stored));
  if (playButton_) playButton_->setEnabled(true);
}

void BettingDialog::select(std::size_t level) {
  platform::ui::Widget* button = levelButtons_.at(level);
  if (selectedLevelSprite_ && button) {
    const platform::RefPtr<platform::Sprite> moving(selectedLevelSprite_);  // alive between its two parents
    selectedLevelSprite_->removeFromParentAndCleanup(false);
    const platform::Size size = button->getContentSize();
    selectedLevelSprite_->setPosition(platform::Vec2(size.width / 2, size.height / 2));
    button->addChild(selectedLevelSprite_, 10);
  }
  uvo::set<uvo::setting::BettingLevel>(level);
}

void BettingDialog::onLevelButtonPressed(std::size_t level) {
  if (level >= kBettingLevelCount) throw std::out_of_range("array::at");
  reportButtonPress(kScreenName, "Level " + std::to_string(level) + " button");
  select(level);
}

void BettingDialog::onPlayButtonPressed() {
  reportButtonPress(kScreenName, "Play button");
  if (playButton_) playButton_->setEnabled(false);
  GameScene::openScene(false);
}

void BettingDialog::onBackButtonPressed() {
  reportButtonPress(kScreenName, "Back button");
  hide();
}

bool BettingDialog::onAssignMember(platform::Ref* target, const std::string& name, platform::Node* node) {
  if (target != this) return false;
  if (const int n = levelIn(name, "level", "Button"); n >= 0)
    return takeMember(node, levelButtons_[n], kFile, __LINE__);
  if (const int n = levelIn(name, "level", "Label"); n >= 0) return takeMember(node, levelLabels_[n], kFile, __LINE__);
  if (name == "selectedLevelSprite") return takeMember(node, selectedLevelSprite_, kFile, __LINE__);
  if (name == "moneyLabel") return takeMember(node, moneyLabel_, kFile, __LINE__);
  if (name == "playButton") return takeMember(node, playButton_, kFile, __LINE__);
  if (name == "adsSpace") return takeMember(node, adsSpace_, kFile, __LINE__);
  if (name == "reservedForAds") return takeMember(node, reservedForAds_, kFile, __LINE__);
  return false;
}

platform::MenuItemCallback BettingDialog::onResolveMenuItemSelector(platform::Ref* target, const std::string& name) {
  if (target != this) return {};
  if (name == "onPlayButtonPressed")
    return resolveSelector(name, {{"onPlayButtonPressed", [this] { onPlayButtonPressed(); }}});
  if (name == "onBackButtonPressed")
    return resolveSelector(name, {{"onBackButtonPressed", [this] { onBackButtonPressed(); }}});
  const int n = levelIn(name, "onLevel", "ButtonPressed");
  if (n < 0) return {};
  return resolveSelector(name, {{name.c_str(), [this, n] { onLevelButtonPressed(static_cast<std::size_t>(n)); }}});
}

}  // namespace vesko
