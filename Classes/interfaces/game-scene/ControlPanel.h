#pragma once
// Saves the game after every move and at the start and end of a game (the end's save
// also settles the chips, in the same write: Settlement.h), plays the card
// sounds, reports game starts; and, shown only in debug mode, pauses, resumes, undoes,
// redoes and steps the live table.

#include "Classes/interfaces/game-scene/StateListeningNode.h"
#include "uvo/loaders/ScreenBinding.h"
#include "platform/scene/Node.h"
#include "platform/ui/Button.h"

namespace vesko {

class ControlPanel : public StateListeningNode<platform::Node>, public uvo::SceneBound {
 public:
  static ControlPanel* create();

  void updateButtonState();
  void onDebugButtonPressed();
  void onControlButtonPressed();
  void onUndoButtonPressed();
  void onRedoButtonPressed();
  void onStepButtonPressed();
  void onDisplayButtonPressed();
  void undo();
  void redo();
  void step();
  // The controller's position in one write (table::savePosition); `newGame` for the
  // first save of a deal, which forgets the previous game's settlement mark.
  void save(bool newGame = false);
  void resume() override;

  platform::ui::Button* getUndoButton() const { return undoButton_; }
  platform::ui::Button* getRedoButton() const { return redoButton_; }
  platform::ui::Button* getStepButton() const { return stepButton_; }
  platform::ui::Button* getControlButton() const { return controlButton_; }
  platform::ui::Button* getDisplayButton() const { return displayButton_; }
  platform::ui::Button* getDebugButton() const { return debugButton_; }
  platform::Node* getSubpanel() const { return subpanel_; }

 protected:
  const uvo::SceneBinding& sceneBinding() const override;
  void onSceneLoaded() override;
  void listen() override;

 private:
  // A debug button's press: reported, acted on, then every button shows the new state.
  void press(const char* button, void (ControlPanel::*action)());
  void pauseOrResume();
  void showOrHideSubpanel();

  platform::Node* panel_ = nullptr;
  platform::Node* subpanel_ = nullptr;
  platform::ui::Button* debugButton_ = nullptr;
  platform::ui::Button* undoButton_ = nullptr;
  platform::ui::Button* controlButton_ = nullptr;
  platform::ui::Button* redoButton_ = nullptr;
  platform::ui::Button* stepButton_ = nullptr;
  platform::ui::Button* displayButton_ = nullptr;
};

}  // namespace vesko
