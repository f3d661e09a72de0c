/*
 * Answers game events with sounds, saves and fresh button states, and drives the live controller
 * from the debug buttons. The listeners react to what the engine has done; the button handlers go
 * the other way, mostly through press, which runs one action on the controller or the subpanel and
 * then refreshes the buttons. The controller is looked up anew at each use, so without one the
 * actions that need it have no effect.
 */
#include "Classes/interfaces/game-scene/ControlPanel.h"

#include "Classes/common/MultilingualText.h"
#include "Classes/common/TextKeys.h"
#include "Classes/interfaces/game-scene/Settlement.h"
#include "Classes/interfaces/game-scene/TableServices.h"
#include "engine/vesko/Controller.h"
#include "engine/vesko/StateEvents.h"

namespace vesko {

using namespace platform;
namespace ev = engine::core;
using engine::vesko::Card;
using engine::vesko::CardCollection;

ControlPanel* ControlPanel::create() { return createInitialised<ControlPanel>(); }

const uvo::SceneBinding& ControlPanel::sceneBinding() const {
  UVO_SCENE_BINDING(ControlPanel,
                    UVO_MEMBERS(panel_, subpanel_, debugButton_, undoButton_, controlButton_, redoButton_, stepButton_,
                                displayButton_),
                    UVO_HANDLERS(onDebugButtonPressed, onControlButtonPressed, onUndoButtonPressed, onRedoButtonPressed,
                                 onStepButtonPressed, onDisplayButtonPressed));
}

void ControlPanel::onSceneLoaded() {
  // Starts folded, so the first press of the display button opens it.
  if (subpanel_) subpanel_->setVisible(false);
}

void ControlPanel::resume() {
  Node::resume();
  // Debug mode is read at each resume, so a change made while the node was paused shows on return.
  // Only visibility depends on it: the listeners save and play sounds with the panel hidden too.
  setVisible(table::isDebugMode());
}

void ControlPanel::save(bool newGame) {
  engine::vesko::Controller* controller = table::currentController();
  const engine::vesko::State* state = controller ? controller->getCurrentState() : nullptr;
  // There is nothing to write before a controller exists or before it holds a position.
  if (!state) return;
  // One write: the position, its flag and, at the end of a game, the chips it settles.
  table::savePosition(*state, newGame);
}

void ControlPanel::listen() {
  // The one listener that saves with newGame set. The later saves of the same deal use the default
  // false, so they do not clear the settlement mark again.
  listeners().addListener<ev::NewGameListener>([this](unsigned, unsigned, ev::HandArray, const ev::DeckVector&) {
    updateButtonState();
    if (panel_) panel_->setVisible(true);
    save(true);
    table::trackGameStart("StartGame", std::to_string(table::getDifficulty()));
  });
  // A pass and a change of turn only refresh the buttons; the position goes to disk with the next
  // event whose listener saves.
  listeners().addListener<ev::CardPassedListener>(
      [this](unsigned, unsigned, const CardCollection&) { updateButtonState(); });
  listeners().addListener<ev::NextTurnPlayListener>(
      [this](unsigned, unsigned, const CardCollection&) { updateButtonState(); });
  listeners().addListener<ev::CardPlayedListener>([this](unsigned, unsigned, const Card&, const CardCollection&) {
    table::playSoundEffect(table::SoundEffect::CardPlayed);
    updateButtonState();
    save();
  });
  listeners().addListener<ev::CardDrawnListener>([this](unsigned, unsigned, const Card&, const ev::DeckVector&) {
    table::playSoundEffect(table::SoundEffect::CardDrawn);
    updateButtonState();
    save();
  });
  listeners().addListener<ev::CardCapturedListener>(
      [this](unsigned, unsigned, const Card&, const CardCollection&, const CardCollection&) {
        table::playSoundEffect(table::SoundEffect::CardCaptured);
        updateButtonState();
        save();
      });
  listeners().addListener<ev::GameOverListener>([this] {
    updateButtonState();
    save();
  });
  // Saved like a move, so the stored game follows the position the controller now holds.
  listeners().addListener<ev::RefreshListener>([this](const engine::vesko::State&) {
    updateButtonState();
    save();
  });
}

void ControlPanel::updateButtonState() {
  engine::vesko::Controller* controller = table::currentController();
  // False without a controller, so the && in the lines below never reaches the null pointer. Undo,
  // redo and step also need the pause: with moves to undo but the game running, the undo button
  // stays disabled.
  const bool paused = controller && controller->isPaused();
  if (undoButton_) undoButton_->setEnabled(paused && controller->canUndo());
  if (redoButton_) redoButton_->setEnabled(paused && controller->canRedo());
  if (stepButton_) stepButton_->setEnabled(paused && controller->canStep());
  // The title names what the next press does and not the present state, so a paused game shows the
  // resume text.
  setTitleKey(controlButton_, paused ? text_key::kControlPanelResume : text_key::kControlPanelPause);
  setTitleKey(displayButton_,
              subpanel_ && subpanel_->isVisible() ? text_key::kControlPanelHide : text_key::kControlPanelShow);
}

void ControlPanel::onDebugButtonPressed() {
  table::reportButtonPress("Debug button");
  auto* debug = dynamic_cast<MultilingualButton*>(debugButton_);
  // The title key itself remembers the toggle: a press while it is the DebugOff key makes it
  // DebugOn, and a press in any other case makes it DebugOff.
  const bool enabled = debug && debug->getKey() == text_key::kControlPanelDebugOff;
  setTitleKey(debugButton_, enabled ? text_key::kControlPanelDebugOn : text_key::kControlPanelDebugOff);
}

void ControlPanel::press(const char* button, void (ControlPanel::*action)()) {
  table::reportButtonPress(button);
  (this->*action)();
  // Comes last because the action may change what it reads: the pause, the moves open to undo and
  // redo, or the subpanel's visibility.
  updateButtonState();
}

void ControlPanel::onControlButtonPressed() { press("Control button", &ControlPanel::pauseOrResume); }
void ControlPanel::onUndoButtonPressed() { press("Undo button", &ControlPanel::undo); }
void ControlPanel::onRedoButtonPressed() { press("Redo button", &ControlPanel::redo); }
void ControlPanel::onStepButtonPressed() { press("Step button", &ControlPanel::step); }
void ControlPanel::onDisplayButtonPressed() { press("Display button", &ControlPanel::showOrHideSubpanel); }

void ControlPanel::pauseOrResume() {
  if (engine::vesko::Controller* controller = table::currentController()) {
    if (controller->isPaused())
      controller->resume();
    else
      controller->pause();
  }
}

void ControlPanel::undo() {
  if (engine::vesko::Controller* controller = table::currentController()) {
    controller->undo();
    // The order matters: refresh has to work from the position that undo has already brought back.
    // The same holds for redo.
    controller->refresh();
  }
}

void ControlPanel::redo() {
  if (engine::vesko::Controller* controller = table::currentController()) {
    controller->redo();
    controller->refresh();
  }
}

void ControlPanel::step() {
  if (engine::vesko::Controller* controller = table::currentController()) controller->step();
}

void ControlPanel::showOrHideSubpanel() {
  // Flips the visibility only; the matching title comes from the updateButtonState that press
  // calls afterwards.
  if (subpanel_) subpanel_->setVisible(!subpanel_->isVisible());
}

}  // namespace vesko
