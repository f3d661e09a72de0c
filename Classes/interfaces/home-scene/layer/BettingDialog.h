#pragma once
// Picks the stake before a game. Each time it enters the scene it reads the balance
// afresh: levels the balance does not cover are greyed and disabled, the selection
// moves to the stored level lowered to the highest affordable one (written back to key
// 10), and with no affordable level the selection hides and play is disabled. Play
// opens the table; the new scene replaces this one with the dialog still shown.

#include <array>

#include "Classes/Money.h"
#include "Classes/common/CommonDialog.h"
#include "Classes/common/WidgetDeclarations.h"
#include "uvo/dialog/Dialog.h"

namespace vesko {

class BettingDialog : public BackKeyDialog<BettingDialog> {
 public:
  static constexpr ScreenNames kNames{"BettingDialog", "common/BettingDialog", "Betting dialog"};
  // `fromTable`: opened by the table's betting button (kept; it behaves the same). These
  // stand for the base's openNode() and create(), which take no flag.
  static BettingDialog* openNode(bool fromTable);
  static BettingDialog* create(bool fromTable);
  bool initWithParams(bool fromTable);
  void onEnter() override;

  // Moves the selection under level's button and stores it; above 7: std::out_of_range.
  void select(std::size_t level);
  void onLevelButtonPressed(std::size_t level);
  void onPlayButtonPressed();
  void refresh();

  bool isFromTable() const { return fromTable_; }
  platform::ui::Widget* getLevelButton(std::size_t level) const { return levelButtons_.at(level); }
  platform::ui::Text* getLevelLabel(std::size_t level) const { return levelLabels_.at(level); }
  platform::Sprite* getSelectedLevelSprite() const { return selectedLevelSprite_; }
  platform::ui::Button* getPlayButton() const { return playButton_; }

 protected:
  const uvo::SceneBinding& sceneBinding() const override;
  void onSceneLoaded() override;

 private:
  bool fromTable_ = false;
  std::array<platform::ui::Widget*, kBettingLevelCount> levelButtons_{};
  std::array<platform::ui::Text*, kBettingLevelCount> levelLabels_{};
  platform::Sprite* selectedLevelSprite_ = nullptr;
  platform::ui::Text* moneyLabel_ = nullptr;
  platform::ui::Button* playButton_ = nullptr;
  platform::Node* adsSpace_ = nullptr;
  platform::Node* reservedForAds_ = nullptr;
};

}  // namespace vesko
