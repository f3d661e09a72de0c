#pragma once
// The result of a game, laid over the middle of the table once the game is over: who
// won (or that the deck ran out), the winner's hand laid out combination by
// combination, and the person's new balance. Each seat's own chips change floats at
// that seat; the panel leaves the strip below it free for the continue and home buttons
// of the game scene, which stay on top. Built from the finished state, so a resumed
// finished game shows the same panel; hidden at every new game.

#include <vector>

#include "Classes/interfaces/game-scene/StateListeningNode.h"
#include "Classes/interfaces/game-scene/nodes/CardSpriteCollection.h"
#include "Classes/interfaces/game-scene/nodes/TableTexts.h"
#include "engine/vesko/State.h"
#include "platform/scene/LayerColor.h"
#include "platform/ui/Widget.h"

namespace vesko {

class ResultPanel : public StateListeningNode<platform::ui::Widget> {
 public:
  // The panel's rectangle in the scene's design space: above the buttons' strip.
  static constexpr float kLeft = 104, kBottom = 130, kWidth = 272, kHeight = 96;
  static constexpr float kCardScale = 0.34f;

  static ResultPanel* create();
  bool init() override;

  // Shows the result of a finished state; does nothing for a game in progress.
  void present(const engine::vesko::State& state);
  void dismiss();

  // For tests and screenshots.
  unsigned getWinner() const { return winner_; }
  MultilingualLabel* getTitle() const { return title_; }
  MultilingualLabel* getBalanceLabel() const { return balance_; }
  // One collection per combination of the winning hand (generals last), left to right.
  const std::vector<CardSpriteCollection*>& getCombinationRows() const { return groups_; }

 protected:
  void listen() override;

 private:
  void layOutHand(const engine::vesko::State& state, unsigned seat);

  platform::LayerColor* background_ = nullptr;
  MultilingualLabel* title_ = nullptr;
  MultilingualLabel* handCaption_ = nullptr;
  MultilingualLabel* balance_ = nullptr;
  platform::Node* hand_ = nullptr;
  std::vector<CardSpriteCollection*> groups_;
  unsigned winner_ = 0xFFFFFFFFu;
};

}  // namespace vesko
