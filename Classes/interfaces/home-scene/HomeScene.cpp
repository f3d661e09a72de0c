/*
 * Runs the home screen: it reads the screen from its scene file, shows the stored balance,
 * language pictures and avatar, and turns button presses into dialogs, an ad request, a store page
 * or the game table. The shown values are refreshed on entering and again by a settings listener
 * whenever one of them is written, so code that changes a setting need not touch the labels.
 * Button dialogs go through openDialog, which keeps the open one in a single slot and refuses a
 * second. Play first looks for a game in progress, and only then chooses between betting and the
 * money dialog.
 */
#include "Classes/interfaces/home-scene/HomeScene.h"

#include <algorithm>

#include "Classes/Money.h"
#include "Classes/StoreAddresses.h"
#include "Classes/ads/AdsManager.h"
#include "Classes/common/AppRateManager.h"
#include "Classes/common/DialogLook.h"
#include "Classes/common/ExpandedMenu.h"
#include "Classes/common/InfoDialog.h"
#include "Classes/components/DamagedDataNotice.h"
#include "Classes/common/MultilingualText.h"
#include "Classes/common/TextKeys.h"
#include "Classes/interfaces/ScreenRegistry.h"
#include "Classes/SceneUtils.h"
#include "Classes/common/WaitingDialog.h"
#include "Classes/interfaces/home-scene/layer/ExitDialog.h"
#include "Classes/interfaces/home-scene/layer/NotifyDialog.h"
#include "Classes/common/TutorialDialog.h"
#include "Classes/components/Chips.h"
#include "Classes/interfaces/game-scene/GameScene.h"
#include "Classes/interfaces/game-scene/TableServices.h"
#include "Classes/interfaces/home-scene/layer/BettingDialog.h"
#include "Classes/interfaces/home-scene/layer/DailyRewardDialog.h"
#include "Classes/interfaces/home-scene/layer/MoneyDialog.h"
#include "Classes/interfaces/settings-scene/BackgroundSprite.h"
#include "Classes/interfaces/settings-scene/SettingsDialog.h"
#include "Classes/services/ServiceLocator.h"
#include "platform/actions/InstantActions.h"
#include "platform/actions/IntervalActions.h"
#include "platform/director/Director.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Sprite.h"
#include "platform/scene/SpriteFrame.h"
#include "platform/scene/TransitionScene.h"
#include "platform/scene/Scale9Sprite.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "uvo/data/DataHandler.h"
#include "uvo/dialog/BackButtonListener.h"
#include "uvo/dialog/DialogCreation.h"

namespace vesko {
namespace {

namespace setting = uvo::setting;
// Set when a home's entry transition ends. A home clears it only if it still points to itself, so
// an older home that leaves or is destroyed late cannot wipe out a newer one's entry.
HomeScene* showingHome = nullptr;

}  // namespace

platform::Scene* HomeScene::createScene() {
  HomeScene* home = screenReader().add<HomeScene>("HomeScene").read<HomeScene>(kSceneFile);
  platform::Scene* scene = platform::Scene::create();
  // When the read gives null, the scene is still returned, just without a home in it.
  if (home != nullptr) scene->addChild(home);
  return scene;
}

platform::Scene* HomeScene::openScene() {
  platform::Scene* scene = createScene();
  platform::Director* director = platform::Director::getInstance();
  // A fade needs a scene to fade from, so the very first scene is started directly.
  if (director->getRunningScene() == nullptr)
    director->runWithScene(scene);
  else
    director->replaceScene(platform::TransitionFade::create(0.5f, scene));
  return scene;
}

HomeScene* HomeScene::create() {
  return uvo::dialog::createDialogWith<HomeScene>([](HomeScene& home) { return home.init(); });
}

bool HomeScene::isShowing() { return showingHome != nullptr; }

HomeScene::~HomeScene() {
  if (showingHome == this) showingHome = nullptr;
}

bool HomeScene::init() {
  if (!Widget::init()) return false;
  setName(kNodeName);
  addComponent(uvo::dialog::BackButtonComponent::create([this] { onBackButtonPressed(); }));
  settingsListener_ = std::make_unique<uvo::DataHandler>(uvo::DataHandler::LowestPriority);
  // Balances are stored per key, so the key is compared too and a write for another seat leaves
  // the label alone; language and avatar are matched by id only. The callback uses this, which is
  // why the handler is a member and goes away with the home.
  settingsListener_->setSaveCallback([this](std::uint64_t id, const std::string& key, const std::string&) {
    // Told after the write was stored: the checked reads give what it holds now.
    if (id == setting::Balance::id && key == uvo::kUserSeatKey) updateMoneyLabel();
    if (id == setting::CurrentLanguage::id) updateButtonPlay(uvo::get<setting::CurrentLanguage>());
    if (id == setting::AvatarIndex::id) updateAvatar();
  });
  // One waiting dialog is made here and reused for each ad request. onExit releases it, and
  // without it onFreeChipButtonPressed goes no further than its report.
  waitingDialog_ = WaitingDialog::create();
  return true;
}

void HomeScene::onSceneLoaded() {
  updateSizeBackground();
  // This is the same 100000 that onFreeChipButtonPressed pays out; change both together, or the
  // label promises another amount.
  setTextKey(_lblFreeChip, text_key::kChipAmount, {formatMoney(100000, true)});
}

void HomeScene::updateSizeBackground() {
  if (backgroundSprite_ == nullptr) return;
  const platform::Size window = platform::Director::getInstance()->getWinSize();
  const platform::Size size = backgroundSprite_->getContentSize();
  // An empty picture would make the divisions below divide by zero.
  if (size.width <= 0 || size.height <= 0) return;
  // The larger ratio makes the picture cover the window, with the excess running over in one
  // direction. For a 1280x720 window and a 1000x500 picture the ratios are 1.28 and 1.44; 1.44
  // gives 1440x720, while 1.28 would leave a strip of 80 uncovered.
  backgroundSprite_->setScale(std::max(window.width / size.width, window.height / size.height));
}

void HomeScene::onEnter() {
  Widget::onEnter();
  ServiceLocator::getAnalytics()->trackScreen(kScreenName);
  if (AudioInterface* audio = ServiceLocator::getAudio()) audio->playBackgroundMusic(BackgroundMusic::Main);
  // Read afresh on each entry, so the screen is right even if nothing has been written since the
  // listener was made.
  updateMoneyLabel();
  updateButtonPlay(uvo::get<setting::CurrentLanguage>());
  updateAvatar();
  updateSizeBackground();
}

void HomeScene::onEnterTransitionDidFinish() {
  Widget::onEnterTransitionDidFinish();
  showingHome = this;
  // The steps are instant calls: each starts right after the one before and does not wait for a
  // dialog to be closed. Their order therefore decides which notice ends up on top.
  runAction(platform::Sequence::create({platform::CallFunc::create([] { showUpdateNoticeIfNeeded(); }),
                                        platform::CallFunc::create([] { DailyRewardManager::getInstance().tryShow(); }),
                                        platform::CallFunc::create([] { AppRateManager::getInstance().tryShow(); }),
                                        // Over the others: what became of the saved data comes first.
                                        platform::CallFunc::create([] { showDamagedDataNoticeIfNeeded(); })}));
  AdsManager::getInstance().showBannerAd();
}

void HomeScene::onExit() {
  if (showingHome == this) showingHome = nullptr;
  // An ad request still under way holds its own reference to this dialog, so its callback can hide
  // it after the release here.
  waitingDialog_ = nullptr;
  AdsManager::getInstance().hideBannerAd();
  Widget::onExit();
}

void HomeScene::resume() {
  Widget::resume();
  // The first call only sets entered_; each later one reads the balance again.
  if (entered_) updateMoneyLabel();
  entered_ = true;
}

void HomeScene::updateMoneyLabel() { updateMoneyLabel(uvo::get<setting::Balance>(std::uint64_t{0})); }

void HomeScene::updateMoneyLabel(std::int64_t amount) {
  if (moneyLabel_) moneyLabel_->setString(formatMoney(amount, false));
}

// Walks the tree below the home with an explicit stack. Children are pushed in order and popped
// from the end, so with children A and B, B and everything under it is searched before A. The
// first node with the name ends the search, and if it is not a button the result is null; names
// should therefore be unique in the scene file.
platform::ui::Button* HomeScene::findButton(const std::string& name) const {
  std::vector<const platform::Node*> open{this};
  while (!open.empty()) {
    const platform::Node* node = open.back();
    open.pop_back();
    if (node->getName() == name) return dynamic_cast<platform::ui::Button*>(const_cast<platform::Node*>(node));
    for (const platform::Node* child : node->getChildren()) open.push_back(child);
  }
  return nullptr;
}

void HomeScene::updateButtonPlay(uvo::Language language) {
  const bool vietnamese = language == uvo::Language::Vietnamese;
  // Every language but Vietnamese gets the English pictures. The frame name is kept even when
  // there is no button, since getPlayButtonFrame reports it.
  playButtonFrame_ = vietnamese ? "btn-playnow-vi.png" : "btn-playnow-en.png";
  if (buttonPlay_) buttonPlay_->loadTextures(playButtonFrame_, "", "", platform::ui::Widget::TextureResType::Plist);
  if (freeChipButton_)
    freeChipButton_->loadTextures(vietnamese ? "btn-freechip-vi.png" : "btn-freechip-en.png", "", "",
                                  platform::ui::Widget::TextureResType::Plist);
}

void HomeScene::updateAvatar() {
  if (avatarSprite_ == nullptr) return;
  // The remainder keeps the index within the four frames 0 to 3: a stored 6 shows
  // user-avatar-2.png. If the frame is not in the cache, the present picture stays.
  const std::string frame = "user-avatar-" + std::to_string(uvo::get<setting::AvatarIndex>() % 4) + ".png";
  if (platform::SpriteFrame* picture = platform::SpriteFrameCache::getInstance().getSpriteFrameByName(frame))
    avatarSprite_->setSpriteFrame(picture);
}

// Returns false when nothing was shown, either because the dialog is null or because the slot is
// taken. Callers can thus pass on a screen they have just created without checking it.
bool HomeScene::openDialog(uvo::dialog::Dialog* dialog) {
  if (dialog == nullptr) return false;
  if (openedDialog_) return false;  // the first tap's dialog has not closed yet
  // The slot is taken before the dialog is shown and holds a reference until the dialog has
  // hidden.
  openedDialog_ = dialog;
  hideBannerWhileShown(dialog);
  dialog->addDialogDidHideCallback(
      [this](uvo::dialog::Dialog* closed) {
        // Only the dialog that holds the slot may free it.
        if (openedDialog_.get() == closed) openedDialog_ = nullptr;
      },
      1);
  dialog->show(uvo::dialog::Dialog::TopLevel);
  return true;
}

void HomeScene::openBettingOrMoney() {
  // A balance exactly equal to the minimum stake still opens betting; one chip less leads to the
  // money dialog.
  if (uvo::get<setting::Balance>(std::uint64_t{0}) >= kMinimumStake)
    openDialog(createScreenAs<uvo::dialog::Dialog>(BettingDialog::kNames.sceneFile));
  else
    openDialog(createScreenAs<uvo::dialog::Dialog>(MoneyDialog::kNames.sceneFile));
}

void HomeScene::askToContinue() {
  InfoDialog* question = InfoDialog::openNode();
  // Without a question to ask, the press still leads somewhere: to a new game.
  if (question == nullptr) {
    openBettingOrMoney();
    return;
  }
  question->setContent("home_continue_question");
  question->addButton("home_continue_button", [question] {
    question->hide();
    GameScene::openScene(true);
  });
  // This reference keeps the home alive for as long as the button's function exists, as the
  // function queues an action on it.
  platform::RefPtr<HomeScene> self(this);
  question->addButton("home_new_game_button", [question, self] {
    question->hide();
    // The question's own did-hide frees the slot first; betting then opens above home.
    self->runAction(platform::CallFunc::create([self] { self->openBettingOrMoney(); }));
  });
  openDialog(question);
}

void HomeScene::onPlayButtonPressed() {
  reportButtonPress(kScreenName, "Play button");
  if (openedDialog_) return;
  if (uvo::get<setting::GameInProgress>()) {
    engine::vesko::State saved;
    // Only whether the load succeeds matters here. The loaded state is not handed on; the table is
    // merely told to continue.
    if (table::loadSavedGame(saved)) {
      askToContinue();
      return;
    }
    platform::logPrint(platform::LogPriority::Warn, platform::kLogTag,
                       "home: the saved game cannot be read; it is forgotten and a new game starts");
    // With the flag cleared, the next press goes straight on instead of trying the same unreadable
    // game again.
    uvo::set<setting::GameInProgress>(false);
  }
  openBettingOrMoney();
}

void HomeScene::onFreeChipButtonPressed() {
  reportButtonPress(kScreenName, "Free chip button");
  if (openedDialog_ || !waitingDialog_) return;
  if (waitingDialog_->getParent() == nullptr) waitingDialog_->show(uvo::dialog::Dialog::TopLevel);
  // The ad answers later, perhaps after the home has left the screen, so the callback holds both
  // the home and the waiting dialog instead of reading waitingDialog_, which onExit sets to null.
  platform::RefPtr<HomeScene> self(this);
  platform::RefPtr<WaitingDialog> waiting = waitingDialog_;
  AdsManager::getInstance().showRewardVideoAd([self, waiting](bool watched) {
    if (waiting->getParent() != nullptr) waiting->hide();
    if (watched) {
      // The balance is read when the reward arrives, not when the button was pressed, so chips won
      // or lost in between are kept. The settings listener sees the write and updates the label.
      uvo::set<setting::Balance>(addChips(uvo::get<setting::Balance>(std::uint64_t{0}), 100000), std::uint64_t{0});
      showNotice("received_money_with_amount", {formatMoney(100000, false)}, uvo::dialog::Dialog::TopLevel, true);
    } else {
      showNotice("info_dialog_no_ads", {}, uvo::dialog::Dialog::TopLevel, true);
    }
  });
}

void HomeScene::onMoreGamesButtonPressed() {
  reportButtonPress(kScreenName, "More games button");
  openStorePage(storePublisherUrl());
}

void HomeScene::onGiftBoxButtonPressed() {
  reportButtonPress(kScreenName, "Gift box button");
  openDialog(createScreenAs<uvo::dialog::Dialog>(DailyRewardDialog::kNames.sceneFile));
}

void HomeScene::onButtonTutorialPressed() {
  reportButtonPress(kScreenName, "Tutorial button");
  openDialog(createScreenAs<uvo::dialog::Dialog>(TutorialDialog::kNames.sceneFile));
}

void HomeScene::onSettingButtonPressed() {
  reportButtonPress(kScreenName, "Setting button");
  openDialog(createScreenAs<uvo::dialog::Dialog>(SettingsDialog::kNames.sceneFile));
}

void HomeScene::onOpenScreenPressed(platform::Ref* sender) {
  auto* button = dynamic_cast<platform::Node*>(sender);
  const std::string id = button ? button->getName() : std::string();
  reportButtonPress(kScreenName, id + " button");
  // The menu is folded first, so it does not stay open behind the new dialog.
  if (expandedMenu_ && expandedMenu_->isShowed()) expandedMenu_->hideMenu();
  openDialog(createScreenAs<uvo::dialog::Dialog>(id));
}

void HomeScene::onMenuButtonPressed() {
  reportButtonPress(kScreenName, "Menu button");
  if (expandedMenu_ == nullptr) return;
  if (expandedMenu_->isShowed())
    expandedMenu_->hideMenu();
  else
    expandedMenu_->showMenu();
}

// Back works in steps: with the menu open it only folds the menu, and the next press asks about
// leaving. While another dialog holds the slot, openDialog refuses the exit dialog.
void HomeScene::onBackButtonPressed() {
  reportButtonPress(kScreenName, "Back button");
  if (expandedMenu_ && expandedMenu_->isShowed()) {
    expandedMenu_->hideMenu();
    return;
  }
  openDialog(createScreenAs<uvo::dialog::Dialog>(ExitDialog::kNames.sceneFile));
}

const uvo::SceneBinding& HomeScene::sceneBinding() const {
  // The fold-out menu's buttons are laid out in this file, so their selectors come here
  // and go on to the menu.
  const auto toMenu = [](void (ExpandedMenu::*press)()) {
    // The handler captures only which menu method to call. The menu itself is looked up in the
    // home at each press, so the handler is not tied to one home and does nothing if the scene
    // file gave no menu.
    return [press](HomeScene& home) {
      if (home.expandedMenu_) (home.expandedMenu_->*press)();
    };
  };
  UVO_SCENE_BINDING(
      HomeScene,
      UVO_MEMBERS(freeChipButton_, moneyLabel_, buttonPlay_, buttonMenu_, nodeCenter_, nodeChip_, nodeScore_,
                  layerChip_, backgroundSprite_, _lblFreeChip, avatarSprite_, expandedMenu_),
      UVO_HANDLERS(onPlayButtonPressed, onFreeChipButtonPressed, onMoreGamesButtonPressed, onGiftBoxButtonPressed,
                   onButtonTutorialPressed, onSettingButtonPressed, onMenuButtonPressed, onOpenScreenPressed),
      B::handler("onButtonSettingsPressed", toMenu(&ExpandedMenu::onButtonSettingsPressed)),
      B::handler("onButtonRatingPressed", toMenu(&ExpandedMenu::onButtonRatingPressed)),
      B::handler("onButtonMoreGamesPressed", toMenu(&ExpandedMenu::onButtonMoreGamesPressed)));
}

}  // namespace vesko
