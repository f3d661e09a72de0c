#pragma once
// The scene a game is played in: loads the table from "game-scene/GameScene", installs
// a new controller, and paces the delivery of the state's events to the table frame by
// frame, holding back draws, play turns and results so a person can follow them. Owns
// the settings and betting buttons and the two end-of-game buttons, and answers the
// back key.

#include <functional>

#include "Classes/interfaces/game-scene/StateListeningNode.h"
#include "platform/base/RefPtr.h"
#include "platform/events/EventListener.h"
#include "uvo/loaders/ScreenBinding.h"
#include "platform/scene/Sprite.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "platform/ui/Widget.h"

namespace engine::core {
class ControllerProtocol;
}
namespace platform {
class NodeLoaderLibrary;
class Scene;
}  // namespace platform

namespace vesko {

class ResultPanel;
class Table;

class GameScene : public StateListeningNode<platform::ui::Widget>, public uvo::SceneBound {
 public:
  // Events whose delivery waits for the hold-back.
  static constexpr std::int64_t kHoldBackMs = 1250;
  static constexpr const char* kSceneFile = "game-scene/GameScene";

  // Builds the scene and replaces the running one through a fade from black.
  static void openScene(bool continuing);
  // The scene without showing it: the table read from its file (null when it failed).
  static platform::Scene* createScene(bool continuing);

  static GameScene* create(bool continuing);
  bool initWithParams(bool continuing);

  void start();
  void restart();
  void load();
  void onNewGame();
  void onGameOver();
  // The event pump; then the scheduler advances by the frame's milliseconds.
  void step(float dt);
  void update(float dt) override { step(dt); }

  void onBackButtonPressed();
  void onSettingButtonPressed();
  void onContinueButtonPressed();
  void onGameOverButtonPressed();
  void onBettingButtonPressed();

  void resume() override;
  void pause() override;
  // The betting label: the dealt game's stake while it runs, else the selected one.
  void showStake();
  void handleNewGameEvents();
  void handleGameOverEvents();
  void handleRefreshEvents();

  Table* getTable() const { return table_; }
  ResultPanel* getResultPanel() const { return resultPanel_; }
  platform::ui::Button* getContinueButton() const { return continueButton_; }
  platform::ui::Button* getGameOverButton() const { return gameOverButton_; }
  platform::ui::Button* getBettingButton() const { return bettingButton_; }
  platform::ui::Text* getBettingLabel() const { return bettingLabel_; }
  std::int64_t getEventDelay() const { return eventDelay_; }
  bool isHoldingBack() const { return holding_; }
  bool isContinuing() const { return continuing_; }

  void onEnter() override;
  void onEnterTransitionDidFinish() override;
  void onExit() override;
  ~GameScene() override;

 protected:
  const uvo::SceneBinding& sceneBinding() const override;
  void onSceneLoaded() override;
  void listen() override;

 private:
  void deal(unsigned firstSeat);
  void givePlayersNewOpponents();
  // An end-of-game button's way on: the waiting sign stands while the advertisement
  // loads and shows, then `next` runs (at once where there is no advertisement).
  static void afterInterstitial(std::function<void()> next);

  platform::ui::Button* continueButton_ = nullptr;
  platform::ui::Button* gameOverButton_ = nullptr;
  platform::ui::Button* bettingButton_ = nullptr;
  platform::ui::Text* bettingLabel_ = nullptr;
  platform::Node* topRIghtNode_ = nullptr;
  Table* table_ = nullptr;
  ResultPanel* resultPanel_ = nullptr;
  platform::RefPtr<platform::Sprite> gameOverSprite;
  bool continuing_ = false;
  std::int64_t eventDelay_ = 0;
  bool holding_ = false;  // a held-back event is being counted down
  bool leaving_ = false;
  // The controller this scene installed: only that one is reset when the scene leaves.
  const engine::core::ControllerProtocol* controller_ = nullptr;
  platform::RefPtr<platform::EventListenerKeyboard> backKey_;
};

}  // namespace vesko
