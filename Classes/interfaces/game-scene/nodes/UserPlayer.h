#pragma once
// Seat 0, the person at the bottom: the hand face up, the captured cards, selection by
// touch, reordering by drag, and the play, pass and submit buttons, each enabled only
// while the selection makes a command the controller accepts. Draws after a passed
// cycle and recorded captures are sent for the user, from the state's legal actions.

#include <optional>
#include <vector>

#include "Classes/interfaces/game-scene/nodes/CardPlayer.h"
#include "Classes/interfaces/game-scene/nodes/CardSpriteCollection.h"
#include "Classes/interfaces/game-scene/nodes/HandSorting.h"
#include "Classes/interfaces/game-scene/nodes/TableTexts.h"
#include "engine/vesko/command/StateCommand.h"
#include "platform/events/EventListener.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace vesko {

class UserPlayer : public CardPlayer {
 public:
  static constexpr int kSelectedTag = 11;
  static constexpr int kUnselectedTag = 12;
  // Selected cards stand this far above the hand, clear of the cards beside them.
  static constexpr float kRaise = 24;
  // How long the announcement of the user's own draw stays.
  static constexpr float kDrawNoticeSeconds = 2.5f;

  static UserPlayer* create();
  bool init() override;
  bool initWithParams(unsigned seat) override;

  void onPlayButtonPressed();
  void onPassButtonPressed();
  void onSubmitButtonPressed();
  void checkLegal();
  void unselectAllCards();
  void sortCollection();
  void updateCardSpriteCollection(const CardOrder& order);
  void updateCardSpriteCollection() { updateCardSpriteCollection(handOrder_); }
  void updateMoney();
  void onNewGame(const engine::vesko::CardCollection& hand);
  void onNextTurnPlay();
  void onNextTurnDraw();
  void onNextTurnPassOrCapture(const engine::vesko::Card& card);
  engine::core::Transformation getCardTransformation(const engine::vesko::Card& card) const override;
  void onMoneyChanged(std::int64_t change) override;
  bool onCardTouchBegan(platform::Touch* touch, platform::Event* event);
  void onCardTouchMoved(platform::Touch* touch, platform::Event* event);
  void onCardTouchEnded(platform::Touch* touch, platform::Event* event);
  void updateActionIndicator() {}
  void showActionIndicator() {}
  void hideActionIndicator() {}

  void onDealingCardStarted() override;
  void onDealingCardFinished() override;

  // For tests and the scripted player.
  platform::ui::Button* getPlayButton() const { return playButton_; }
  platform::ui::Button* getPassButton() const { return passButton_; }
  platform::ui::Button* getSubmitButton() const { return submitButton_; }
  CardSpriteCollection* getHoldingCollection() const { return holdingCollection_; }
  platform::ui::Text* getMoneyText() const { return moneyText_; }
  const CardOrder& getHandOrder() const { return handOrder_; }
  bool isMultiSelection() const { return multiSelection_; }
  bool isTouchEnabled() const { return touchListener_ && touchListener_->isEnabled(); }
  std::vector<engine::vesko::Card> getSelectedCards() const;
  // The one-line reason a chosen move is refused (hidden when there is none).
  MultilingualLabel* getReasonLabel() const { return reasonLabel_; }
  // "You drew ...", shown for a while after the user's own draw.
  MultilingualLabel* getDrawNotice() const { return drawNotice_; }
  MultilingualLabel* getTurnLabel() const { return turnLabel_; }
  engine::vesko::PlayerRanking getRanking() const { return ranking_; }

 protected:
  const uvo::SceneBinding& sceneBinding() const override;
  void onSceneLoaded() override;
  void listen() override;

 private:
  // The card on the table: the drawn card if any, else the played card.
  static std::optional<engine::vesko::Card> tableCard(const engine::vesko::State& state);
  void select(CardSprite* sprite, bool selected);
  void hideButtons();
  // The draw or capture that the state allows the user after a passed cycle.
  void actOnDrawTurn();
  void removeFromHand(const engine::vesko::CardCollection& cards);
  // Stores the order the player sees, for a continued game.
  static void keepHandOrder(const CardOrder& order);
  void tintHand(const platform::Color3B& colour);
  void onGameOver();
  void sendCommand(const engine::vesko::command::StateCommand& command);
  void showReason(const char* key);
  void showOwnPlate();
  void announceDraw(const engine::vesko::Card& card);
  void showTurnMarker(bool shown) override;

  platform::ui::Button* playButton_ = nullptr;
  platform::ui::Button* passButton_ = nullptr;
  platform::ui::Button* submitButton_ = nullptr;
  CardSpriteCollection* holdingCollection_ = nullptr;
  platform::ui::Text* moneyText_ = nullptr;
  CardOrder handOrder_;
  bool multiSelection_ = false;
  platform::RefPtr<CardSprite> dragCopy_;
  CardSprite* dragged_ = nullptr;
  std::vector<bool> underFinger_;
  platform::RefPtr<platform::EventListenerTouchOneByOne> touchListener_;
  MultilingualLabel* reasonLabel_ = nullptr;
  MultilingualLabel* drawNotice_ = nullptr;
  MultilingualLabel* turnLabel_ = nullptr;
  engine::vesko::PlayerRanking ranking_ = engine::vesko::PlayerRanking::None;
};

}  // namespace vesko
