#pragma once
// A computer seat (right, top, left): the opponent's profile, a fan of face-down cards
// for the hidden hand, the odd-card counter and the captured cards. When the state names
// this seat it asks the controller to search, paced by the difficulty; the search runs
// off the main thread and its move comes back through the scheduler.

#include <chrono>
#include <vector>

#include "Classes/interfaces/game-scene/nodes/CardPlayer.h"
#include "Classes/interfaces/game-scene/nodes/CardSpriteCollection.h"
#include "Classes/interfaces/game-scene/nodes/HandSorting.h"
#include "Classes/interfaces/game-scene/nodes/TableTexts.h"
#include "platform/scene/Label.h"
#include "platform/ui/Text.h"

namespace vesko {

class AiPlayer : public CardPlayer {
 public:
  static constexpr int kFanCards = 9;

  static AiPlayer* create(unsigned seat);
  bool initWithParams(unsigned seat) override;

  // The search budget of a turn at a difficulty (0 to 2; more is std::out_of_range).
  static std::chrono::milliseconds thinkingBudget(std::uint64_t difficulty);

  void generateProfile();
  void refreshProfile();
  void updateAvatarPosition();
  void updateCardSpriteCollection(const engine::vesko::CardCollection& hand);
  unsigned updateCounter(const engine::vesko::CardCollection& hand) const;
  void sortCollection();
  void presentWinningCards(bool winner);
  void onNewGame(const engine::vesko::CardCollection& hand);
  void onGameOver();
  engine::core::Transformation getCardTransformation(const engine::vesko::Card& card) const override;

  void onDealingCardStarted() override;
  void onDealingCardFinished() override;

  CardSpriteCollection* getHoldingCollection() const { return holdingCollection_; }
  platform::Node* getFan() const { return fan_; }
  platform::Node* getShownCards() const { return widgetShowCard_; }
  // "Thinking…" under the plate from the request of a search until its move arrives.
  MultilingualLabel* getThinkingLabel() const { return thinkingLabel_; }
  bool isThinkingShown() const { return thinkingLabel_ && thinkingLabel_->isVisible(); }

 protected:
  const uvo::SceneBinding& sceneBinding() const override;
  void onSceneLoaded() override;
  void listen() override;

 private:
  void think(std::chrono::milliseconds pace);
  void setNumberOfOdd(const engine::vesko::CardCollection& hand);
  void showThinking(bool shown);
  void showTurnMarker(bool shown) override;

  platform::ui::Text* infoLabel_ = nullptr;
  CardSpriteCollection* holdingCollection_ = nullptr;
  platform::Sprite* sprOddCard_ = nullptr;
  platform::ui::Text* numberOfOdd_ = nullptr;
  platform::Node* fan_ = nullptr;
  CardOrder handOrder_;
  table::SettingWatch settingsWatch_;
  MultilingualLabel* thinkingLabel_ = nullptr;
};

}  // namespace vesko
