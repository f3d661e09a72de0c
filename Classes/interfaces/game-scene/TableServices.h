#pragma once
// What the table needs from the application around it, in one place: the settings it
// reads and writes, the stakes and the chip display, sounds, analytics and the screens
// its buttons open. The table's nodes ask only this file, so the services behind it can
// change without touching them.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "Classes/services/AudioInterface.h"
#include "engine/vesko/State.h"

namespace vesko::table {

// ---- settings (ids of the typed settings store, uvo/data/SettingKeys.h) ----
// Reads that nobody answers give the value the game starts with.
namespace key {
constexpr std::uint64_t CardFrontStyle = 2;
constexpr std::uint64_t CardBackStyle = 3;
constexpr std::uint64_t Difficulty = 6;
constexpr std::uint64_t DebugMode = 9;
constexpr std::uint64_t BettingLevel = 10;
constexpr std::uint64_t Balance = 11;
constexpr std::uint64_t OpponentProfile = 16;
constexpr std::uint64_t DrawDuration = 17;
constexpr std::uint64_t FlyDuration = 18;
constexpr std::uint64_t CaptureStartDuration = 19;
constexpr std::uint64_t GatheringDuration = 20;
constexpr std::uint64_t SavedGame = 25;
constexpr std::uint64_t GameInProgress = 26;
constexpr std::uint64_t OddCardMarker = 33;
constexpr std::uint64_t FairOpponents = 34;
}  // namespace key

std::uint64_t getCardFrontStyle();
// The picture the person chose for their own plate (0 to 3).
std::uint64_t getUserAvatar();
std::uint64_t getCardBackStyle();
std::uint64_t getDifficulty();
void setDifficulty(std::uint64_t difficulty);
bool isDebugMode();
void setDebugMode(bool on);
std::uint64_t getBettingLevel();
void setBettingLevel(std::uint64_t level);
std::int64_t getBalance(unsigned seat);
void setBalance(unsigned seat, std::int64_t balance);
std::uint64_t getOpponentProfile(unsigned seat);
void setOpponentProfile(unsigned seat, std::uint64_t profile);
float getDrawDuration();
float getFlyDuration();
float getCaptureStartDuration();
float getGatheringDuration();
bool isOddCardMarkerShown();
bool isFairOpponents();
void setCardStyles(std::uint64_t front, std::uint64_t back);
void setOddCardMarkerShown(bool shown);

// The saved game: false when nothing is stored or what is stored cannot be read.
bool loadSavedGame(engine::vesko::State& state);
void saveGame(const engine::vesko::State& state);
bool isGameInProgress();
void setGameInProgress(bool inProgress);

// Told after a setting was written; lives as long as the returned handle.
using SettingWatch = std::shared_ptr<void>;
SettingWatch watchSettings(std::function<void(std::uint64_t id)> onChanged);

// ---- money ----
// The stake of the selected betting level; a level above 7 is std::out_of_range.
std::int64_t getStake();
std::int64_t getStake(std::uint64_t level);
// "12.5K", "+1M", "±0": the short display of an amount.
std::string formatMoney(std::int64_t value, bool showPlus);
// A computer seat's starting balance: stake times 30 to 70.
std::int64_t generateInitialMoney(std::int64_t stake);

// ---- sound and analytics ----
using vesko::SoundEffect;
void playSoundEffect(SoundEffect effect);
void trackScreen(const std::string& name);
// What every button of the table does first: the click, then one event of the game scene.
void reportButtonPress(const std::string& action);
void trackGameStart(const std::string& name, const std::string& difficulty);
void trackGameEnd(const std::string& name, const std::string& difficulty, int ranking);

// ---- screens the table opens (installed by the shell; defaults do the plain thing) ----
struct Screens {
  std::function<void()> openSettings;
  std::function<void()> openBetting;
  std::function<void()> openHome;
  // Offers chips for a video; the callback says whether the user may go on.
  std::function<void(std::function<void(bool)>)> openMoneyAds;
  // Asks whether to leave a game in progress; the callback runs on "quit".
  std::function<void(std::function<void()>)> askQuit;
  // Shows an interstitial advertisement, then runs the callback.
  std::function<void(std::function<void()>)> showInterstitial;
  // Shows and hides the waiting dialog around a slow request.
  std::function<void(bool)> showWaiting;
  std::function<void()> tryShowRating;
};
Screens& screens();

// Where deals come from: empty (the system's random device) unless a tool or a test
// replays deals by seed.
std::function<std::optional<std::uint64_t>()>& dealSeedSource();

}  // namespace vesko::table

namespace engine::vesko {
class Controller;
}

namespace vesko::table {
// The running table's controller, or null.
engine::vesko::Controller* currentController();
}  // namespace vesko::table
