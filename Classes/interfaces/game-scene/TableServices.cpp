#include "Classes/interfaces/game-scene/TableServices.h"

#include <array>
#include <cmath>
#include <cstdio>
#include <list>
#include <map>
#include <optional>
#include <stdexcept>

#include "platform/audio/AudioEngineProtocol.h"
#include "platform/base/Log.h"
#include "platform/base/Random.h"

namespace vesko::table {
namespace {

// Values by (id, seat); ids without a seat use seat 0.
struct Store {
  std::map<std::pair<std::uint64_t, unsigned>, double> numbers;
  std::optional<engine::Record> savedGame;
  std::list<std::function<void(std::uint64_t)>*> watchers;
};

Store& store() {
  static Store instance;
  return instance;
}

double read(std::uint64_t id, unsigned seat, double fallback) {
  const auto it = store().numbers.find({id, seat});
  return it == store().numbers.end() ? fallback : it->second;
}

void changed(std::uint64_t id) {
  // A watcher may drop its own handle while it is told.
  const auto watchers = store().watchers;
  for (auto* watcher : watchers) (*watcher)(id);
}

void write(std::uint64_t id, unsigned seat, double value) {
  store().numbers[{id, seat}] = value;
  changed(id);
}

}  // namespace

std::uint64_t getCardFrontStyle() { return static_cast<std::uint64_t>(read(key::CardFrontStyle, 0, 0)); }
std::uint64_t getCardBackStyle() { return static_cast<std::uint64_t>(read(key::CardBackStyle, 0, 0)); }
std::uint64_t getDifficulty() { return static_cast<std::uint64_t>(read(key::Difficulty, 0, 0)); }
void setDifficulty(std::uint64_t difficulty) { write(key::Difficulty, 0, static_cast<double>(difficulty)); }
bool isDebugMode() { return read(key::DebugMode, 0, 0) != 0; }
void setDebugMode(bool on) { write(key::DebugMode, 0, on); }
std::uint64_t getBettingLevel() { return static_cast<std::uint64_t>(read(key::BettingLevel, 0, 0)); }
void setBettingLevel(std::uint64_t level) { write(key::BettingLevel, 0, static_cast<double>(level)); }
std::int64_t getBalance(unsigned seat) { return static_cast<std::int64_t>(read(key::Balance, seat, seat == 0 ? 1000000 : -1)); }
void setBalance(unsigned seat, std::int64_t balance) { write(key::Balance, seat, static_cast<double>(balance)); }
std::uint64_t getOpponentProfile(unsigned seat) { return static_cast<std::uint64_t>(read(key::OpponentProfile, seat, seat)); }
void setOpponentProfile(unsigned seat, std::uint64_t profile) { write(key::OpponentProfile, seat, static_cast<double>(profile)); }
float getDrawDuration() { return static_cast<float>(read(key::DrawDuration, 0, 0.2)); }
float getFlyDuration() { return static_cast<float>(read(key::FlyDuration, 0, 0.25)); }
float getCaptureStartDuration() { return static_cast<float>(read(key::CaptureStartDuration, 0, 0.25)); }
float getGatheringDuration() { return static_cast<float>(read(key::GatheringDuration, 0, 0.3)); }
bool isOddCardMarkerShown() { return read(key::OddCardMarker, 0, 0) != 0; }
bool isFairOpponents() { return read(key::FairOpponents, 0, 0) != 0; }
void setCardStyles(std::uint64_t front, std::uint64_t back) {
  write(key::CardFrontStyle, 0, static_cast<double>(front));
  write(key::CardBackStyle, 0, static_cast<double>(back));
}
void setOddCardMarkerShown(bool shown) { write(key::OddCardMarker, 0, shown); }

bool loadSavedGame(engine::vesko::State& state) {
  if (!store().savedGame) return false;
  engine::vesko::State loaded;
  if (!loaded.load(*store().savedGame)) return false;
  state = loaded;
  return true;
}

void saveGame(const engine::vesko::State& state) {
  store().savedGame = state.save();
  changed(key::SavedGame);
}

bool isGameInProgress() { return read(key::GameInProgress, 0, 0) != 0; }
void setGameInProgress(bool inProgress) { write(key::GameInProgress, 0, inProgress); }

SettingWatch watchSettings(std::function<void(std::uint64_t id)> onChanged) {
  auto* callback = new std::function<void(std::uint64_t)>(std::move(onChanged));
  store().watchers.push_back(callback);
  return SettingWatch(callback, [](void* p) {
    auto* cb = static_cast<std::function<void(std::uint64_t)>*>(p);
    store().watchers.remove(cb);
    delete cb;
  });
}

void resetSettingsForTest() {
  store().numbers.clear();
  store().savedGame.reset();
}

std::int64_t getStake() { return getStake(getBettingLevel()); }

std::int64_t getStake(std::uint64_t level) {
  static constexpr std::array<std::int64_t, 8> kStakes{10000, 50000, 100000, 200000, 500000, 1000000, 2000000, 5000000};
  if (level >= kStakes.size()) throw std::out_of_range("array::at");
  return kStakes[level];
}

std::string formatMoney(std::int64_t value, bool showPlus) {
  if (value == 0) return showPlus ? "±0" : "0";
  double m = std::fabs(static_cast<double>(value));
  int groups = 0;
  while (m >= 1000) {
    m /= 1000;
    ++groups;
  }
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.3f", m);
  std::string text = buffer;
  auto digits = [&text] {
    int n = 0;
    for (char c : text) n += c != '.';
    return n;
  };
  while (digits() >= 5) text.pop_back();
  while ((text.find('.') != std::string::npos && text.back() == '0') || text.back() == '.') text.pop_back();
  if (groups > 0) text += "KMBTQ"[std::min(groups, 5) - 1];
  if (value < 0) return "-" + text;
  return showPlus ? "+" + text : text;
}

std::int64_t generateInitialMoney(std::int64_t stake) { return stake * platform::randomInt(30, 70); }

void playSoundEffect(SoundEffect effect) {
  static constexpr const char* kFiles[] = {"action.mp3",        "button_click.mp3", "card_played.mp3", "card_drawn.mp3",
                                           "card_captured.mp3", "card_shuffle.mp3", "win.mp3",         "lose.mp3"};
  platform::EffectParams params;
  const float r1 = platform::randomFloat(0, 1), r2 = platform::randomFloat(0, 1);
  switch (effect) {
    case SoundEffect::CardDrawn:
      params.pitch = 0.7f + 0.8f * r1;
      params.gain = 0.9f + 0.3f * r2;
      break;
    case SoundEffect::CardCaptured:
      params.pitch = 0.9f + 0.3f * r1;
      break;
    case SoundEffect::CardShuffle:
      params.pitch = 0.9f + 0.3f * r1;
      params.gain = 0.9f + 0.3f * r2;
      break;
    default:
      break;
  }
  platform::AudioEngine::getInstance().playEffect(kFiles[static_cast<int>(effect)], params);
}

void trackScreen(const std::string& name) { platform::logPrint(platform::LogPriority::Debug, platform::kLogTag, "screen %s", name.c_str()); }
void trackButton(const std::string& screen, const std::string& action) {
  platform::logPrint(platform::LogPriority::Debug, platform::kLogTag, "event %s/%s", screen.c_str(), action.c_str());
}
void trackGameStart(const std::string& name, const std::string& difficulty) {
  platform::logPrint(platform::LogPriority::Debug, platform::kLogTag, "game start %s %s", name.c_str(), difficulty.c_str());
}
void trackGameEnd(const std::string& name, const std::string& difficulty, int ranking) {
  platform::logPrint(platform::LogPriority::Debug, platform::kLogTag, "game end %s %s %d", name.c_str(), difficulty.c_str(), ranking);
}

Screens& screens() {
  static Screens instance;
  return instance;
}

std::function<std::optional<std::uint64_t>()>& dealSeedSource() {
  static std::function<std::optional<std::uint64_t>()> source;
  return source;
}

}  // namespace vesko::table

#include "engine/core/ControllerManager.h"
#include "engine/vesko/Controller.h"

namespace vesko::table {
engine::vesko::Controller* currentController() {
  return dynamic_cast<engine::vesko::Controller*>(engine::core::ControllerManager::getInstance().getController().get());
}
}  // namespace vesko::table
