#pragma once
// Saves the game after every move and at the start and end of a game (the end's save
// also settles the chips, in the same write: Settlement.h), plays the card
// sounds, reports game starts; and, shown only in debug mode, pauses, resumes, undoes,
// redoes and steps the live table.

#include <memory>

#include "engine/core/StateListenerList.h"
#include "engine/vesko/ControllerListener.h"
#include "uvo/loaders/ScreenBinding.h"
#include "platform/scene/Node.h"
#include "platform/ui/Button.h"

namespace vesko {

class ControlPanel : public platform::Node, public uvo::SceneBound, public engine::vesko::ControllerListener {
 public:
  static ControlPanel* create();
  bool init() override;

  void updateButtonState();
  void handleEvents();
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

  void onEnter() override;
  void onExit() override;

 protected:
  const uvo::SceneBinding& sceneBinding() const override;
  void onSceneLoaded() override;

 private:
  platform::Node* panel_ = nullptr;
  platform::Node* subpanel_ = nullptr;
  platform::ui::Button* debugButton_ = nullptr;
  platform::ui::Button* undoButton_ = nullptr;
  platform::ui::Button* controlButton_ = nullptr;
  platform::ui::Button* redoButton_ = nullptr;
  platform::ui::Button* stepButton_ = nullptr;
  platform::ui::Button* displayButton_ = nullptr;
  std::unique_ptr<engine::core::StateListenerList> listeners_;
};

}  // namespace vesko
