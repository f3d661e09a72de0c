/*
 * Runs one table from its first deal to the way out. It installs a controller, deals or loads a
 * game once the scene transition has ended, and paces the engine's events: each step looks at the
 * event at the head of the queue, delivers at once or after a wait, then advances the engine's
 * scheduler. Listeners turn new games, refreshes and game ends into visible or hidden buttons, and
 * those buttons lead to the next deal or home. The flag leaving_ is the common stop: once it is
 * set, step does nothing and late callbacks neither show buttons nor deal.
 */
#include "Classes/interfaces/game-scene/GameScene.h"

#include <algorithm>
#include <numeric>
#include <random>
#include <vector>

#include "Classes/SceneUtils.h"
#include "Classes/common/WordedPictures.h"
#include "Classes/interfaces/game-scene/Settlement.h"
#include "Classes/interfaces/game-scene/TableServices.h"
#include "Classes/interfaces/game-scene/nodes/CardDeck.h"
#include "Classes/interfaces/game-scene/nodes/PlayerProfiles.h"
#include "Classes/interfaces/game-scene/nodes/ResultPanel.h"
#include "Classes/interfaces/game-scene/nodes/Table.h"
#include "engine/core/ControllerManager.h"
#include "engine/core/EventDispatcher.h"
#include "engine/core/Scheduler.h"
#include "engine/vesko/Controller.h"
#include "engine/vesko/StateEvents.h"
#include "engine/vesko/command/Commands.h"
#include "platform/director/Director.h"
#include "platform/events/EventDispatcher.h"
#include "platform/reader/SceneReader.h"
#include "platform/scene/Scene.h"
#include "platform/scene/TransitionScene.h"

namespace vesko {

using namespace platform;
namespace ev = engine::core;

namespace {
constexpr const char* kScreen = "Game scene";

// The kinds of event that step delays before delivery. Another kind at the head of the queue goes
// out on the frame that finds it.
bool isHeldBack(unsigned id) {
  return id == ev::event_id::Finished || id == ev::event_id::CardDrawn || id == ev::event_id::NextTurnPlay;
}

// One generator per process, seeded once from the system's random device.
std::mt19937& opponentShuffler() {
  static std::random_device device("/dev/urandom");
  static std::mt19937 engine(device());
  return engine;
}
}  // namespace

platform::Scene* GameScene::createScene(bool continuing) {
  return screenReader().add<GameScene>("GameScene", continuing).readScene(kSceneFile);
}

// A scene that cannot be made leaves the running one in place; otherwise the change is a fade of
// half a second.
void GameScene::openScene(bool continuing) {
  if (Scene* scene = createScene(continuing))
    Director::getInstance()->replaceScene(TransitionFade::create(0.5f, scene));
}

GameScene* GameScene::create(bool continuing) {
  return createInitialisedBy<GameScene>([continuing](GameScene& s) { return s.initWithParams(continuing); });
}

bool GameScene::initWithParams(bool continuing) {
  if (!Widget::init()) return false;
  auto controller = std::make_unique<engine::vesko::Controller>();
  // Taken before the move below empties the unique_ptr. The manager owns the controller; this raw
  // pointer serves to recognise it again in onExit and must not be deleted.
  controller_ = controller.get();
  getControllerManager().setController(std::move(controller));
  continuing_ = continuing;
  eventDelay_ = 0;
  // A continued game keeps the opponents and balances already stored for its seats.
  if (!continuing) givePlayersNewOpponents();
  backKey_ = EventListenerKeyboard::create();
  backKey_->onKeyReleased = [this](KeyCode key, Event* event) {
    if (key != KeyCode::Back) return;
    // Keeps the same key release from reaching listeners that come after this one.
    event->stopPropagation();
    onBackButtonPressed();
  };
  Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(backKey_.get(), this);
  return true;
}

GameScene::~GameScene() = default;

// Shuffling the list of all profile numbers gives three different opponents without a check for
// repeats. If five profiles come out as 3, 0, 4, 1, 2, seats 1 to 3 get 0, 4 and 1, and the entry
// at index 0 goes unused. At least four built-in profiles are needed, because profiles[3] is read.
void GameScene::givePlayersNewOpponents() {
  std::vector<std::uint64_t> profiles(get_built_in_player_count());
  std::iota(profiles.begin(), profiles.end(), 0);
  std::shuffle(profiles.begin(), profiles.end(), opponentShuffler());
  const std::int64_t stake = table::getSelectedStake();
  for (unsigned seat = 1; seat <= 3; ++seat) {
    table::setOpponentProfile(seat, profiles[seat]);
    table::setBalance(seat, table::generateInitialMoney(stake));
  }
}

const uvo::SceneBinding& GameScene::sceneBinding() const {
  UVO_SCENE_BINDING(GameScene, UVO_MEMBERS(continueButton_, gameOverButton_, bettingButton_, bettingLabel_, table_),
                    B::optional("gameOverSprite", &GameScene::gameOverSprite),
                    B::optional("topRIghtNode", &GameScene::topRIghtNode_),
                    UVO_HANDLERS(onBackButtonPressed, onSettingButtonPressed, onContinueButtonPressed,
                                 onGameOverButtonPressed, onBettingButtonPressed));
}

void GameScene::onSceneLoaded() {
  if (gameOverSprite) showWordedFrame(gameOverSprite.get(), "game-over.png");
  if (continueButton_) continueButton_->setVisible(false);
  if (gameOverButton_) gameOverButton_->setVisible(false);
  if (gameOverSprite) gameOverSprite->setVisible(false);
  // The result of each game lies over the table, under the buttons that follow it.
  resultPanel_ = ResultPanel::create();
  addChild(resultPanel_, 10);
  for (ui::Button* button : {continueButton_, gameOverButton_})
    if (button) button->setLocalZOrder(20);
}

void GameScene::onEnter() {
  StateListeningNode::onEnter();
  // Stays hidden until step finds the first event in the queue, so the table does not show before
  // there is a game on it.
  setVisible(false);
  scheduleUpdate();
  table::trackScreen(kScreen);
}

void GameScene::listen() {
  handleNewGameEvents();
  handleGameOverEvents();
  handleRefreshEvents();
}

// Dealing or loading from here, and not from onEnter, keeps the game from starting during the
// fade.
void GameScene::onEnterTransitionDidFinish() {
  Widget::onEnterTransitionDidFinish();
  if (!continuing_) {
    start();
  } else {
    load();
  }
}

void GameScene::onExit() {
  // Set before the teardown, so a callback that arrives during it or later finds the scene already
  // leaving.
  leaving_ = true;
  unscheduleUpdate();
  // Only our own controller: the scene that replaces this one installed its own first.
  auto& manager = getControllerManager();
  if (manager.getController().get() == controller_) manager.resetController();
  controller_ = nullptr;
  StateListeningNode::onExit();
}

void GameScene::handleNewGameEvents() {
  listeners().addListener<ev::NewGameListener>(
      [this](unsigned, unsigned, ev::HandArray, const ev::DeckVector&) { onNewGame(); });
}

void GameScene::handleGameOverEvents() {
  listeners().addListener<ev::GameOverListener>([this] { onGameOver(); }, ev::ListenerPriority::First);
}

void GameScene::handleRefreshEvents() {
  // A refresh can land on any position, finished or not. The end-of-game buttons are hidden first
  // and brought back only when the position is over; in the opposite order onNewGame would hide
  // what onGameOver had just shown.
  listeners().addListener<ev::RefreshListener>([this](const engine::vesko::State& state) {
    onNewGame();
    if (state.isOver()) onGameOver();
  });
}

// The callback given to ChiaBai lets the controller run again. It captures nothing and looks the
// controller up when called, so it holds no pointer to one that has been replaced meanwhile.
// Without a table this returns early and does not resume the controller.
void GameScene::deal(unsigned firstSeat) {
  if (!table_) return;
  if (table_->getCardDeck()) table_->getCardDeck()->setVisible(false);
  table_->ChiaBai(
      [] {
        if (engine::vesko::Controller* controller = table::currentController()) controller->resume();
      },
      firstSeat);
}

void GameScene::start() {
  engine::vesko::Controller* controller = table::currentController();
  if (!controller) return;
  // Fixed before the game is made, so a stake selected during play counts from the next deal on.
  table::fixStakeForDeal();
  showStake();
  // A missing seed source and a source that gives no seed both end in newGame; only an actual seed
  // goes through the explicit command.
  const auto seed = table::dealSeedSource() ? table::dealSeedSource()() : std::nullopt;
  if (seed)
    controller->processCommand(engine::vesko::command::NewGame(*seed));
  else
    controller->newGame();
  deal(0);
}

void GameScene::restart() {
  if (continueButton_) continueButton_->setVisible(false);
  engine::vesko::Controller* controller = table::currentController();
  if (!controller) return;
  table::fixStakeForDeal();
  showStake();
  const auto seed = table::dealSeedSource() ? table::dealSeedSource()() : std::nullopt;
  // ContinueGame builds on the current state, so a seed alone is not enough; without a state the
  // controller's own continueGame is used.
  if (seed && controller->getCurrentState())
    controller->processCommand(engine::vesko::command::ContinueGame(*controller->getCurrentState(), *seed));
  else
    controller->continueGame();
  // Fetched again after the command instead of being kept from before it, because the command may
  // have put a new state in place. The deal starts at that state's next player, or at seat 0
  // without a state.
  const engine::vesko::State* state = controller->getCurrentState();
  deal(state ? state->getNextPlayerIndex() : 0);
}

void GameScene::load() {
  engine::vesko::Controller* controller = table::currentController();
  if (!controller) return;
  engine::vesko::State saved;
  if (!table::loadSavedGame(saved)) {
    logPrint(LogPriority::Warn, kLogTag, "The saved game cannot be read; dealing a new game at the same stake");
    // From here on this counts as a new game. It is played against the opponents already stored,
    // since none were drawn when the scene was created.
    continuing_ = false;
    start();
    return;
  }
  controller->loadGame(saved);
  // A loaded game has no dealing animation whose callback would resume the controller, so it is
  // done here.
  controller->resume();
}

void GameScene::onNewGame() {
  if (gameOverButton_) gameOverButton_->setVisible(false);
  if (continueButton_) continueButton_->setVisible(false);
  if (gameOverSprite) gameOverSprite->setVisible(false);
}

void GameScene::onGameOver() {
  table::settleCurrentGame();  // paid once, usually already by the save of the end
  std::int64_t balance = table::getBalance(0);
  // A loss larger than the player's chips ends at zero: a balance of -300 is stored as 0, and that
  // 0 is compared with the stake below.
  if (balance < 0) balance = 0;
  table::setBalance(0, balance);
  // The next deal is at the selected stake.
  if (balance >= table::getSelectedStake()) {
    // A balance equal to the stake is enough: 500 chips can go on at a stake of 500, while 499
    // leave the choice to the callback below.
    if (continueButton_) continueButton_->setVisible(true);
  } else {
    // The answer may come after the player has left the table. The reference keeps the scene alive
    // until then, and the check of leaving_ makes such a late answer do nothing.
    RefPtr<GameScene> self(this);
    auto decide = [self](bool mayGoOn) {
      if (self->leaving_) return;
      if (mayGoOn && self->continueButton_) self->continueButton_->setVisible(true);
      if (!mayGoOn && self->gameOverButton_) self->gameOverButton_->setVisible(true);
    };
    // Without a money dialog the answer is no at once, which brings up the game over button.
    if (table::screens().openMoneyAds)
      table::screens().openMoneyAds(decide);
    else
      decide(false);
  }
  if (engine::vesko::Controller* controller = table::currentController()) controller->pause();
  // With the game over, the label changes from the stake played for to the selected one.
  showStake();
  if (table::screens().tryShowRating) table::screens().tryShowRating();
}

// Only the head of the queue decides what a frame delivers, so an event that needs no delay still
// waits while a held-back one stands before it.
void GameScene::step(float dt) {
  if (leaving_) return;
  // Cut down to whole milliseconds: a frame of 0.0167 seconds counts as 16.
  const auto ms = static_cast<std::int64_t>(dt * 1000.0f);
  auto& manager = getControllerManager();
  ev::EventDispatcher& dispatcher = *manager.getEventDispatcher();
  if (const ev::EventPointer& head = dispatcher.getNextEvent()) {
    setVisible(true);
    if (isHeldBack(head->getId())) {
      if (!holding_) {
        // The frame that first meets the event only sets the countdown and takes nothing off it.
        // If the wait were 100 ms and each frame 50 ms, the following frames would leave 50, 0 and
        // -50, and delivery would come on the third of them.
        eventDelay_ = kHoldBackMs;
        holding_ = true;
      } else {
        // A countdown that lands exactly on 0 is still counting, not a new wait.
        eventDelay_ -= ms;
        if (eventDelay_ < 0) {
          eventDelay_ = 0;
          // Cleared before the dispatch, so the next held-back event starts a full wait of its
          // own.
          holding_ = false;
          dispatcher.dispatchEvents([](const ev::EventPointer& e) { return isHeldBack(e->getId()); });
        }
      }
    } else {
      dispatcher.dispatchEvents([](const ev::EventPointer& e) { return !isHeldBack(e->getId()); });
    }
  }
  // Tested again because a listener called by the dispatch above may have set it.
  if (!leaving_) manager.getScheduler()->process(ms);
}

void GameScene::onBackButtonPressed() {
  table::reportButtonPress("Back button");
  engine::vesko::Controller* controller = table::currentController();
  const engine::vesko::State* state = controller ? controller->getCurrentState() : nullptr;
  auto home = [] {
    if (table::screens().openHome) table::screens().openHome();
  };
  // With no game dealt, the game ended or the player at seat 0 already finished, there is nothing
  // to forfeit, so home opens without a question.
  if (!state || state->isTerminal() || state->getPlayerState(0).isFinished()) {
    home();
    return;
  }
  // Leaving a dealt game is losing it, so a bad hand cannot be thrown away for free.
  RefPtr<GameScene> self(this);
  auto forfeit = [self, home] {
    // The table stops here: no move played during the way home may save the game again.
    self->leaving_ = true;
    if (engine::vesko::Controller* c = table::currentController()) c->pause();
    table::forfeitDealtGame();
    home();
  };
  // The forfeit happens only if the quit question calls it back. With no askQuit set, the press
  // has no further effect and the game goes on.
  if (table::screens().askQuit) table::screens().askQuit(forfeit);
}

void GameScene::onSettingButtonPressed() {
  table::reportButtonPress("Settings button");
  if (table::screens().openSettings) table::screens().openSettings();
}

void GameScene::onBettingButtonPressed() {
  table::reportButtonPress("Betting button");
  if (table::screens().openBetting) table::screens().openBetting();
}

// Runs `next` once the advertisement is done, with the waiting sign up in between. Each screen
// function is optional: without showInterstitial, `done` runs straight away, so the player still
// gets to the next deal or home.
void GameScene::afterInterstitial(std::function<void()> next) {
  auto& s = table::screens();
  if (s.showWaiting) s.showWaiting(true);
  auto done = [next = std::move(next)] {
    if (table::screens().showWaiting) table::screens().showWaiting(false);
    next();
  };
  if (s.showInterstitial)
    s.showInterstitial(done);
  else
    done();
}

void GameScene::onContinueButtonPressed() {
  table::reportButtonPress("Continue button");
  // Visibility doubles as permission: a call that arrives while the button is hidden is reported
  // but deals nothing.
  if (!continueButton_ || !continueButton_->isVisible()) return;
  // Hidden at once, so a second press while the advertisement loads deals nothing more.
  continueButton_->setVisible(false);
  // Keeps the scene alive until the advertisement ends; if the player has left by then, leaving_
  // stops the restart.
  RefPtr<GameScene> self(this);
  afterInterstitial([self] {
    if (!self->leaving_) self->restart();
  });
}

void GameScene::onGameOverButtonPressed() {
  table::reportButtonPress("Game over button");
  if (!gameOverButton_ || !gameOverButton_->isVisible()) return;
  gameOverButton_->setVisible(false);
  // Going home needs nothing from this scene, so no reference is captured and leaving_ is not
  // consulted.
  afterInterstitial([] {
    if (table::screens().openHome) table::screens().openHome();
  });
}

void GameScene::resume() {
  Widget::resume();
  // A stake selected while the scene was paused appears in the label on return.
  showStake();
}

void GameScene::showStake() {
  // The stake being played for while a game runs; between games the next deal's.
  const engine::vesko::Controller* controller = table::currentController();
  const engine::vesko::State* state = controller ? controller->getCurrentState() : nullptr;
  // Chooses between the two stakes: with 500 fixed for this deal and 1000 selected, the label
  // shows 500 until the game ends and 1000 when it is next refreshed after that.
  const bool running = state && !state->isTerminal();
  if (bettingLabel_)
    bettingLabel_->setString(table::formatMoney(running ? table::getStake() : table::getSelectedStake(), false));
}

void GameScene::pause() { Widget::pause(); }

}  // namespace vesko
