#include "Classes/interfaces/game-scene/TableServices.h"

#include <array>
#include <cmath>
#include <cstdio>
#include <stdexcept>

#include "Classes/Money.h"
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

// A read nobody answers (no persistent handler yet, or a per-process value never set)
// gives the starting value instead of failing the table.
template <class Info, class... Args>
typename Info::ValueType read(typename Info::ValueType fallback, const Args&... args) {
  try {
    return uvo::get<Info>(args...);
  } catch (const std::exception&) {
    return fallback;
  }
}

}  // namespace

std::uint64_t getUserAvatar() { return read<s::AvatarIndex>(0); }
std::uint64_t getCardFrontStyle() { return read<s::CardFrontStyle>(0); }
std::uint64_t getCardBackStyle() { return read<s::CardBackStyle>(0); }
std::uint64_t getDifficulty() { return read<s::Difficulty>(1); }
void setDifficulty(std::uint64_t difficulty) { uvo::set<s::Difficulty>(difficulty); }
bool isDebugMode() { return read<s::DebugMode>(false); }
void setDebugMode(bool on) { uvo::set<s::DebugMode>(on); }
std::uint64_t getBettingLevel() { return read<s::BettingLevel>(0); }
void setBettingLevel(std::uint64_t level) { uvo::set<s::BettingLevel>(level); }
std::int64_t getBalance(unsigned seat) {
  return read<s::Balance>(seat == 0 ? 1000000 : -1, static_cast<s::Seat>(seat));
}
void setBalance(unsigned seat, std::int64_t balance) { uvo::set<s::Balance>(balance, static_cast<s::Seat>(seat)); }
std::uint64_t getOpponentProfile(unsigned seat) { return read<s::OpponentProfile>(seat, static_cast<s::Seat>(seat)); }
void setOpponentProfile(unsigned seat, std::uint64_t profile) {
  uvo::set<s::OpponentProfile>(profile, static_cast<s::Seat>(seat));
}
float getDrawDuration() { return read<s::CardDrawDuration>(0.2f); }
float getFlyDuration() { return read<s::FlyingCollectionDuration>(0.25f); }
float getCaptureStartDuration() { return read<s::CaptureStartDuration>(0.25f); }
float getGatheringDuration() { return read<s::GatheringDuration>(0.3f); }
bool isOddCardMarkerShown() { return read<s::ShowOddCardMarker>(false); }
bool isFairOpponents() { return read<s::FairOpponents>(false); }
void setCardStyles(std::uint64_t front, std::uint64_t back) {
  uvo::set<s::CardFrontStyle>(front);
  uvo::set<s::CardBackStyle>(back);
}
void setOddCardMarkerShown(bool shown) { uvo::set<s::ShowOddCardMarker>(shown); }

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
bool isGameInProgress() { return read<s::GameInProgress>(false); }
void setGameInProgress(bool inProgress) { uvo::set<s::GameInProgress>(inProgress); }

SettingWatch watchSettings(std::function<void(std::uint64_t id)> onChanged) {
  // Told after the value was stored: the lowest priority answers writes last.
  auto handler = std::make_shared<uvo::DataHandler>(uvo::DataHandler::LowestPriority);
  handler->setSaveCallback(
      [onChanged = std::move(onChanged)](std::uint64_t id, const std::string&, const std::string&) { onChanged(id); });
  return handler;
}

std::int64_t getStake() { return getStake(getBettingLevel()); }

std::int64_t getStake(std::uint64_t level) { return getBettingMoney(static_cast<std::size_t>(level)); }

std::string formatMoney(std::int64_t value, bool showPlus) { return vesko::formatMoney(value, showPlus); }

std::int64_t generateInitialMoney(std::int64_t stake) { return vesko::generateInitialMoney(stake); }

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

std::function<std::optional<std::uint64_t>()>& dealSeedSource() {
  static std::function<std::optional<std::uint64_t>()> source;
  return source;
}

engine::vesko::Controller* currentController() {
  return dynamic_cast<engine::vesko::Controller*>(engine::core::ControllerManager::getInstance().getController().get());
}

}  // namespace vesko::table
