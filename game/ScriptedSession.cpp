/*
 * Plays the program frame by frame by looking at what is on screen and answering it with one tap
 * or key. Each step first lets watchTable report what changed at the table, then hands the move to
 * the handler for whatever lies on top: an advertisement, a dialog, the table or home. The
 * handlers share counters and flags that decide when a game counts as finished and when to leave.
 * Leaving spans several steps: the table sets leaving_ and presses back, the dialog handler
 * confirms, and home then ends the session.
 */
#include "game/ScriptedSession.h"

#include <unistd.h>

#include <cstdio>
#include <fstream>

#include "Classes/common/InfoDialog.h"
#include "Classes/interfaces/game-scene/GameScene.h"
#include "Classes/interfaces/game-scene/Settlement.h"
#include "Classes/interfaces/game-scene/TableServices.h"
#include "Classes/interfaces/game-scene/nodes/Table.h"
#include "Classes/interfaces/game-scene/nodes/UserPlayer.h"
#include "Classes/interfaces/home-scene/HomeScene.h"
#include "Classes/interfaces/home-scene/layer/BettingDialog.h"
#include "Classes/interfaces/home-scene/layer/DailyRewardDialog.h"
#include "engine/vesko/Controller.h"
#include "platform/director/Director.h"
#include "platform/director/View.h"
#include "platform/scene/Label.h"
#include "platform/scene/Scene.h"
#include "platform/scene/TransitionScene.h"
#include "standins/ads/AdOverlay.h"
#include "uvo/dialog/DialogManager.h"

namespace game {
namespace {

using engine::vesko::State;
using platform::Node;
using platform::Vec2;

// Frames between two moves: a touch's answer (a dialog's transition) is over by then.
constexpr int kPause = 6;
// Moves of the last game before the session leaves it.
constexpr int kMovesBeforeLeaving = 6;

// A running transition counts as no scene, so the table and home are left alone until it is over.
platform::Scene* runningScene() {
  platform::Scene* scene = platform::Director::getInstance()->getRunningScene();
  return scene && !dynamic_cast<platform::TransitionScene*>(scene) ? scene : nullptr;
}

// The game is a child of the running scene, not the scene itself.
vesko::GameScene* gameScene() {
  platform::Scene* scene = runningScene();
  if (!scene) return nullptr;
  for (Node* child : scene->getChildren())
    if (auto* game = dynamic_cast<vesko::GameScene*>(child)) return game;
  return nullptr;
}

vesko::HomeScene* homeScene() {
  platform::Scene* scene = runningScene();
  if (!scene || !vesko::HomeScene::isShowing()) return nullptr;
  return dynamic_cast<vesko::HomeScene*>(scene->getChildByName(vesko::HomeScene::kNodeName));
}

// Asks the director directly, so an advertisement is found during a transition too. One that is
// closed but still attached is passed over.
standins::AdOverlay* openAd() {
  platform::Scene* scene = platform::Director::getInstance()->getRunningScene();
  if (!scene) return nullptr;
  for (Node* child : scene->getChildren())
    if (auto* overlay = dynamic_cast<standins::AdOverlay*>(child); overlay && !overlay->isClosed()) return overlay;
  return nullptr;
}

// Takes design coordinates and converts them to window pixels, as the view's touch handlers
// expect. Press and release fall on the same point within one call, which makes it a tap.
void tapAt(Vec2 world) {
  platform::View* view = platform::Director::getInstance()->getView();
  const Vec2 frame = view->designToFrame(world);
  view->handleTouchBegan(0, frame.x, frame.y);
  view->handleTouchEnded(0, frame.x, frame.y);
}

void backKey() {
  platform::View* view = platform::Director::getInstance()->getView();
  view->handleKeyDown(platform::KeyCode::Back);
  view->handleKeyUp(platform::KeyCode::Back);
}

// The process's resident memory in kilobytes (0 where /proc is not there).
long residentKilobytes() {
  std::ifstream statm("/proc/self/statm");
  long pages = 0, resident = 0;
  if (!(statm >> pages >> resident)) return 0;
  // The second field of statm counts pages: with 4096-byte pages, 2500 of them give 2500 * 4 =
  // 10000 kB.
  return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

const State* tableState() {
  engine::vesko::Controller* controller = vesko::table::currentController();
  return controller ? controller->getCurrentState() : nullptr;
}

}  // namespace

ScriptedSession::ScriptedSession(int games) : games_(games), user_(tapAt) { say("start"); }

std::string ScriptedSession::digestOf(const State& state) { return vesko::table::settlementMark(state); }

// Without the flush, output to a pipe would sit in the buffer and be lost when the process is
// killed.
void ScriptedSession::say(const std::string& line) {
  std::printf("autoplay: %s\n", line.c_str());
  std::fflush(stdout);
}

bool ScriptedSession::step() {
  if (done_) return true;
  // Runs before the pause is checked, so moves made by other seats while the session waits are
  // still reported and counted.
  watchTable();
  if (wait_ > 0) {
    --wait_;
    return false;
  }
  // The order matters: what covers the screen must be answered before what lies beneath it. Only
  // the first match acts.
  const bool acted = openAd() ? (say("ad"), tapAt(ScriptedUser::centreOf(openAd()->getCloseLabel())), true)
                     : uvo::dialog::DialogManager::getInstance()->getTopDialog() ? actOnDialog()
                     : gameScene()                                               ? actAtTable()
                     : homeScene()                                               ? actAtHome()
                                                                                 : false;
  // After a move the next six calls only count down and the seventh may act. If nothing was done
  // there is no pause, and the next frame tries again.
  if (acted) wait_ = kPause;
  return done_;
}

// Follows the table's position between frames: a new deal, a continued game, each move
// and the end of the rules' game, whoever made the move.
void ScriptedSession::watchTable() {
  vesko::GameScene* scene = gameScene();
  const State* state = scene ? tableState() : nullptr;
  if (!state) return;
  const std::string balance = std::to_string(vesko::table::getBalance(0));
  // Another scene, or no remembered position, means the table was just entered, so this is
  // reported as a deal or a continued game and not as a move.
  if (scene != table_ || !lastPosition_) {
    table_ = scene;
    say(std::string(scene->isContinuing() ? "resumed " : "dealt ") + digestOf(*state) + " balance " + balance);
  } else if (!(*state == *lastPosition_)) {
    // A fresh position after one that was not fresh is a new deal in the same scene.
    if (state->isNew() && !lastPosition_->isNew()) {
      say("dealt " + digestOf(*state) + " balance " + balance);
      endedSaid_ = overSaid_ = false;
    } else {
      // The count runs through the whole session and is not reset by a deal. Several changes
      // between two frames count as one.
      say("move " + std::to_string(++movesSeen_));
    }
  }
  // Kept as a copy, so the next frame can compare it with the controller's state.
  lastPosition_ = *state;
  if (state->isTerminal() && !endedSaid_) {
    endedSaid_ = true;
    const auto chips = vesko::table::findSettlementChips(*state, vesko::table::getStake());
    say("ended " + digestOf(*state) + " chips " + std::to_string(chips[0]) + " balance " + balance);
  }
  // Any position still in play rearms both reports for the end of this game.
  if (!state->isTerminal()) endedSaid_ = overSaid_ = false;
}

bool ScriptedSession::actAtHome() {
  // A later game scene may be allocated at the old address, so the pointer alone could not tell a
  // new visit to the table from the last one.
  table_ = nullptr;
  lastPosition_.reset();
  if (!homeSaid_) {
    homeSaid_ = true;
    say("home balance " + std::to_string(vesko::table::getBalance(0)));
  }
  // Set only at the table, just before its back key, so being home now means the game was left.
  if (leaving_) {
    done_ = true;
    // What a next start continues: the game as it was saved when it was left.
    State saved;
    say(vesko::table::isGameInProgress() && vesko::table::loadSavedGame(saved) ? "done saved " + digestOf(saved)
                                                                               : "done");
    return true;
  }
  homeSaid_ = false;
  vesko::HomeScene* home = homeScene();
  return home && user_.press(home->getPlayButton());
}

bool ScriptedSession::actOnDialog() {
  uvo::dialog::Dialog* top = uvo::dialog::DialogManager::getInstance()->getTopDialog();
  if (auto* reward = dynamic_cast<vesko::DailyRewardDialog*>(top)) {
    // While the reward is counting down, or its button cannot be pressed, the dialog is closed
    // instead.
    if (!reward->isCountingDown() && user_.press(reward->getRewardButton())) {
      say("reward");
      return true;
    }
    return user_.press(reward->getCloseButton());
  }
  if (auto* betting = dynamic_cast<vesko::BettingDialog*>(top)) {
    say("betting");
    return user_.press(betting->getPlayButton());
  }
  if (auto* question = dynamic_cast<vesko::InfoDialog*>(top)) {
    // Home asks whether to continue the game left in progress; the table asks whether to
    // quit it (only after our back key): the left button is yes to both.
    return user_.press(question->getLeftButton());
  }
  // Anything else (the rating prompt, the chips offer) is closed as a person would.
  backKey();
  return true;
}

bool ScriptedSession::actAtTable() {
  vesko::GameScene* scene = gameScene();
  const State* state = tableState();
  if (!state) return false;
  if (state->isTerminal()) {
    // The rules may have ended the game before the results are up; wait until one of their buttons
    // shows.
    if (!ScriptedUser::shown(scene->getContinueButton()) && !ScriptedUser::shown(scene->getGameOverButton()))
      return false;
    // The results stay up over several steps, so the flag lets each game be counted once.
    if (!overSaid_) {
      overSaid_ = true;
      ++finished_;
      say("game over " + std::to_string(finished_) + " resident " + std::to_string(residentKilobytes()) + " kB");
    }
    // With three games: after the first it continues, after the second it goes home, and after the
    // third finished_ < games_ fails, so it continues into the game it will leave.
    if (finished_ < games_ && finished_ % 2 == 0 && ScriptedUser::shown(scene->getContinueButton())) {
      backKey();  // a finished game leaves without asking
      return true;
    }
    if (user_.press(scene->getContinueButton())) {
      // The limit is relative to the moves seen so far: after 40 moves the next game is left at
      // 46.
      if (finished_ >= games_) movesAtLeave_ = movesSeen_ + kMovesBeforeLeaving;
      return true;
    }
    return user_.press(scene->getGameOverButton());
  }
  // Covers a continued game entered with no games left to finish, as with a count of 0, where no
  // continue button has set the limit.
  if (movesAtLeave_ < 0 && finished_ >= games_ && scene->isContinuing())
    movesAtLeave_ = movesSeen_ + kMovesBeforeLeaving;
  // leaving_ keeps the back key from being pressed a second time while the question is on its way.
  if (movesAtLeave_ >= 0 && movesSeen_ >= movesAtLeave_ && !leaving_) {
    leaving_ = true;
    say("leaving " + digestOf(*state));
    backKey();  // asks whether to quit; the dialog's left button answers
    return true;
  }
  return actForSeat();
}

bool ScriptedSession::actForSeat() {
  vesko::GameScene* scene = gameScene();
  // Null when there is no table or seat 0 is of another type; act answers that with false.
  auto* seat = scene && scene->getTable() ? dynamic_cast<vesko::UserPlayer*>(scene->getTable()->getPlayer(0)) : nullptr;
  return user_.act(seat);
}

}  // namespace game
