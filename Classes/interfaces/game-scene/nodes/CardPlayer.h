#pragma once
// A seat of the table: registers with the controller manager, listens to what every
// seat shows (avatar and balance, the border of the seat leading the cycle, the picture
// of the last combination, the badge at the end, the floating chips label) and, when the
// points change, shows its chips at the stake and the balance they were settled into
// (the finished game's save pays every seat at once: Settlement.h). UserPlayer and
// AiPlayer add the hand.

#include "Classes/interfaces/game-scene/StateListeningNode.h"
#include "Classes/interfaces/game-scene/nodes/CardSprite.h"
#include "Classes/interfaces/game-scene/nodes/CardSpriteCollection.h"
#include "Classes/interfaces/game-scene/nodes/HandSorting.h"
#include "Classes/interfaces/game-scene/nodes/AnChotNode.h"
#include "Classes/interfaces/game-scene/nodes/AvatarSprite.h"
#include "Classes/interfaces/game-scene/nodes/FinishingAnimation.h"
#include "Classes/interfaces/game-scene/nodes/PointsLabel.h"
#include "engine/vesko/CardPlayerProtocol.h"
#include "engine/vesko/StateEvents.h"
#include "uvo/loaders/ScreenBinding.h"
#include "platform/ui/Widget.h"

namespace vesko {

class CardPlayer : public engine::vesko::CardPlayerProtocol,
                   public uvo::SceneBound,
                   public StateListeningNode<platform::ui::Widget> {
 public:
  void onDealingCardStarted() override {}
  void onDealingCardFinished() override {}
  void onCardDealt(unsigned int, const engine::vesko::Card&) override {}
  // The seat's card back shows as the first dealt card reaches it.
  virtual void onReceivedCardDeal();
  virtual platform::Vec2 getCardDealPosition() const;
  virtual bool initWithParams(unsigned seat);

  // Registers with the controller manager as this seat, after the listeners.
  void onEnter() override;
  void onExit() override;

  virtual void onMoneyChanged(std::int64_t change);

  void onNewGame(unsigned ignored);
  void onNextTurn(unsigned nextPlayer, unsigned host);
  void onGameOver();
  void showCombineType(const engine::vesko::CardCollection& collection);
  void hideCombineType();
  void onFinished(engine::vesko::PlayerRanking ranking);
  void showEmoji(std::int64_t) {}

  AvatarSprite* getAvatarSprite() const { return avatarSprite_; }
  FinishingAnimation* getFinishingAnimation() const { return finishingAnimation_; }
  CardSprite* getCardBackground() const { return cardBackground_; }
  CardSpriteCollection* getCapturedCollection() const { return capturedCollection_; }
  platform::Sprite* getCombineTypeSprite() const { return sprCombineType_; }
  const std::string& getCombineTypeFrame() const { return combineTypeFrame_; }
  PointsLabel* getFloatingPointsLabel() const;
  // The glow behind the avatar of the seat that must act now (every seat, the user's too).
  platform::Sprite* getTurnMarker() const { return turnMarker_; }
  bool isTurnMarkerShown() const { return turnMarker_ && turnMarker_->isVisible(); }

 protected:
  // The members every seat takes from its file; each kind of seat adds its own.
  static std::vector<uvo::MemberRow> seatMembers();
  void onSceneLoaded() override;
  // What every seat shows; each kind of seat adds its own listeners after these.
  void listen() override;

  bool isMine(unsigned seat) const { return seat == getPlayerIndex(); }
  virtual void showTurnMarker(bool shown);
  // Where this seat's floating chips label stands: beside the avatar plate.
  virtual platform::Vec2 getPointsLabelPosition() const;
  // The captured pile, kept alike at every seat: emptied for a new game, joined by a
  // capture once its cards have been gathered to the seat, and taken from the state of a
  // redrawn table.
  void clearCaptured();
  void joinCapturedLater(const engine::vesko::CardCollection& cards);
  void restoreCaptured(const engine::vesko::State& state);

  AvatarSprite* avatarSprite_ = nullptr;
  PointsLabel* pointsLabel_ = nullptr;
  FinishingAnimation* finishingAnimation_ = nullptr;
  CardSprite* cardBackground_ = nullptr;
  platform::ui::Widget* widgetShowCard_ = nullptr;
  platform::Sprite* sprCombineType_ = nullptr;
  CardSpriteCollection* capturedCollection_ = nullptr;

  // A hand that did not win, shown at the end; and the captured cards beside a hand.
  static constexpr platform::Color3B kGreyedOut{150, 150, 150};
  static constexpr platform::Color3B kCapturedTint{200, 200, 200};

 private:
  void layOutCaptured();

  CardOrder capturedOrder_;
  std::string combineTypeFrame_;
  platform::Sprite* turnMarker_ = nullptr;
};

}  // namespace vesko
