/*
 * Gives the table its settings, chips, saved game, sounds and analytics through plain functions,
 * so its nodes need not know the setting keys or service objects. Settings are read from the store
 * at each call and no copy is held here. Stakes link several of the functions: fixStakeForDeal()
 * records the selected stake for a deal, getStake() then prefers that record, and settledChange()
 * and forfeitDealtGame() compute chips from it. The screens and the seed source are instead kept
 * in function statics shared by all callers.
 */
#include "Classes/interfaces/game-scene/TableServices.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <stdexcept>

#include "Classes/Money.h"
#include "Classes/components/Chips.h"
#include "Classes/components/StateTraits.h"
#include "Classes/services/ServiceLocator.h"
#include "engine/core/ControllerManager.h"
#include "engine/vesko/Controller.h"
#include "platform/base/Log.h"
#include "platform/base/Random.h"
#include "uvo/data/DataInfo.h"
#include "uvo/data/SettingKeys.h"

namespace vesko::table {
namespace {

namespace s = uvo::setting;

}  // namespace

std::uint64_t getUserAvatar() { return uvo::get<s::AvatarIndex>(); }
std::uint64_t getCardFrontStyle() { return uvo::get<s::CardFrontStyle>(); }
std::uint64_t getCardBackStyle() { return uvo::get<s::CardBackStyle>(); }
uvo::Language getLanguage() { return uvo::get<s::CurrentLanguage>(); }
std::uint64_t getDifficulty() { return uvo::get<s::Difficulty>(); }
void setDifficulty(std::uint64_t difficulty) { uvo::set<s::Difficulty>(difficulty); }
bool isDebugMode() { return uvo::get<s::DebugMode>(); }
void setDebugMode(bool on) { uvo::set<s::DebugMode>(on); }
std::uint64_t getBettingLevel() { return uvo::get<s::BettingLevel>(); }
void setBettingLevel(std::uint64_t level) { uvo::set<s::BettingLevel>(level); }
std::int64_t getBalance(unsigned seat) { return uvo::get<s::Balance>(static_cast<s::Seat>(seat)); }
void setBalance(unsigned seat, std::int64_t balance) { uvo::set<s::Balance>(balance, static_cast<s::Seat>(seat)); }
// Returns the balance just stored, so a caller can show it without reading it again.
std::int64_t addToBalance(unsigned seat, std::int64_t change) {
  const std::int64_t balance = addChips(getBalance(seat), change);
  setBalance(seat, balance);
  return balance;
}
std::uint64_t getOpponentProfile(unsigned seat) { return uvo::get<s::OpponentProfile>(static_cast<s::Seat>(seat)); }
void setOpponentProfile(unsigned seat, std::uint64_t profile) {
  uvo::set<s::OpponentProfile>(profile, static_cast<s::Seat>(seat));
}
float getDrawDuration() { return uvo::get<s::CardDrawDuration>(); }
float getFlyDuration() { return uvo::get<s::FlyingCollectionDuration>(); }
float getCaptureStartDuration() { return uvo::get<s::CaptureStartDuration>(); }
float getGatheringDuration() { return uvo::get<s::GatheringDuration>(); }
bool isOddCardMarkerShown() { return uvo::get<s::ShowOddCardMarker>(); }
bool isFairOpponents() { return uvo::get<s::FairOpponents>(); }
void setCardStyles(std::uint64_t front, std::uint64_t back) {
  uvo::set<s::CardFrontStyle>(front);
  uvo::set<s::CardBackStyle>(back);
}
void setOddCardMarkerShown(bool shown) { uvo::set<s::ShowOddCardMarker>(shown); }

// The read throws when no usable game is stored; that becomes false plus a logged warning, and the
// caller's state keeps its former value because the assignment is never reached.
bool loadSavedGame(engine::vesko::State& state) {
  try {
    state = uvo::get<s::SavedGame>();
    return true;
  } catch (const std::exception& error) {
    platform::logPrint(platform::LogPriority::Warn, platform::kLogTag, "no saved game: %s", error.what());
    return false;
  }
}

void saveGame(const engine::vesko::State& state) { uvo::set<s::SavedGame>(state); }
bool isGameInProgress() { return uvo::get<s::GameInProgress>(); }
void setGameInProgress(bool inProgress) { uvo::set<s::GameInProgress>(inProgress); }

SettingWatch watchSettings(std::function<void(std::uint64_t id)> onChanged) {
  // Told after the value was stored: the lowest priority answers writes last.
  auto handler = std::make_shared<uvo::DataHandler>(uvo::DataHandler::LowestPriority);
  // Only the id is passed on; a listener that needs the new value reads it from the store.
  handler->setSaveCallback(
      [onChanged = std::move(onChanged)](std::uint64_t id, const std::string&, const std::string&) { onChanged(id); });
  return handler;
}

// A recorded stake of zero or less counts as none, and the selected level's stake is used. With
// 500 recorded, choosing another level mid-game still gives 500.
std::int64_t getStake() {
  const std::int64_t dealt = uvo::get<s::DealtStake>();
  return dealt > 0 ? dealt : getSelectedStake();
}

std::int64_t getSelectedStake() { return getStake(getBettingLevel()); }

void fixStakeForDeal() { uvo::set<s::DealtStake>(getSelectedStake()); }

// Reads balances but changes none, so find all four seats' changes before applying the first;
// otherwise a winner's share would be worked out from balances already reduced.
std::int64_t settledChange(unsigned seat, float points) {
  const double stake = static_cast<double>(getStake());
  auto held = [](unsigned s) { return std::max<std::int64_t>(0, getBalance(s)); };
  // A loser pays no more than it holds: at -2 points and stake 100 it owes 200, but with 150 chips
  // the result is -150.
  if (points < 0) return -std::min(static_cast<std::int64_t>(std::trunc(-points * stake)), held(seat));
  // A win is taken in equal thirds from the other seats, each capped by its holdings. At 6 points
  // and stake 100 the share is 200; others holding 500, 150 and 0 give 350.
  const double share = points / 3.0 * stake;
  double taken = 0;
  for (unsigned other = 0; other < 4; ++other)
    if (other != seat) taken += std::min(share, static_cast<double>(held(other)));
  // The cap at the full win keeps rounding in the divided shares from adding up to more than
  // points times stake.
  return static_cast<std::int64_t>(std::trunc(std::min(taken, points * stake)));
}

// Takes one stake from seat 0, or whatever it has if that is less: 70 chips against a stake of 100
// pays 70 and leaves 0. The in-progress flag is cleared, while the saved game and the recorded
// stake stay stored.
std::int64_t forfeitDealtGame() {
  const std::int64_t balance = std::max<std::int64_t>(0, getBalance(0));
  const std::int64_t paid = std::min(balance, getStake());
  setBalance(0, balance - paid);
  setGameInProgress(false);
  return paid;
}

std::int64_t getStake(std::uint64_t level) { return getBettingMoney(static_cast<std::size_t>(level)); }

std::string formatMoney(std::int64_t value, bool showPlus) { return vesko::formatMoney(value, showPlus); }

std::int64_t generateInitialMoney(std::int64_t stake) { return vesko::generateInitialMoney(stake); }

// Without an audio service the effect is silently skipped.
void playSoundEffect(SoundEffect effect) {
  if (AudioInterface* audio = ServiceLocator::getAudio()) audio->playSoundEffect(effect);
}

void trackScreen(const std::string& name) { ServiceLocator::getAnalytics()->trackScreen(name); }
void reportButtonPress(const std::string& action) { vesko::reportButtonPress("Game scene", action); }
void trackGameStart(const std::string& name, const std::string& difficulty) {
  ServiceLocator::getAnalytics()->trackGameStart(name, difficulty);
}
void trackGameEnd(const std::string& name, const std::string& difficulty, int ranking) {
  ServiceLocator::getAnalytics()->trackGameEnd(name, difficulty, ranking);
}

Screens& screens() {
  static Screens instance;
  return instance;
}

// Starts out empty, and calling an empty std::function throws, so test it first. A source that is
// set may still return no seed.
std::function<std::optional<std::uint64_t>()>& dealSeedSource() {
  static std::function<std::optional<std::uint64_t>()> source;
  return source;
}

// Null when there is no controller or the installed one is of another kind. The pointer carries no
// ownership.
engine::vesko::Controller* currentController() {
  return dynamic_cast<engine::vesko::Controller*>(engine::core::ControllerManager::getInstance().getController().get());
}

}  // namespace vesko::table
