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
#include "uvo/data/SettingKeys.h"

namespace vesko::table {

// ---- settings (the typed settings store, uvo/data/SettingKeys.h and SettingTable.h) ----
// Every read goes through the setting table: a value it refuses, or a read nobody
// answers, gives the row's default, so none of these throws.
namespace key {
namespace s = uvo::setting;
constexpr std::uint64_t CardFrontStyle = s::CardFrontStyle::id;
constexpr std::uint64_t CardBackStyle = s::CardBackStyle::id;
constexpr std::uint64_t Difficulty = s::Difficulty::id;
constexpr std::uint64_t DebugMode = s::DebugMode::id;
constexpr std::uint64_t BettingLevel = s::BettingLevel::id;
constexpr std::uint64_t Balance = s::Balance::id;
constexpr std::uint64_t OpponentProfile = s::OpponentProfile::id;
constexpr std::uint64_t DrawDuration = s::CardDrawDuration::id;
constexpr std::uint64_t FlyDuration = s::FlyingCollectionDuration::id;
constexpr std::uint64_t CaptureStartDuration = s::CaptureStartDuration::id;
constexpr std::uint64_t GatheringDuration = s::GatheringDuration::id;
constexpr std::uint64_t SavedGame = s::SavedGame::id;
constexpr std::uint64_t GameInProgress = s::GameInProgress::id;
constexpr std::uint64_t OddCardMarker = s::ShowOddCardMarker::id;
constexpr std::uint64_t FairOpponents = s::FairOpponents::id;
constexpr std::uint64_t DealtStake = s::DealtStake::id;
constexpr std::uint64_t Language = s::CurrentLanguage::id;
}  // namespace key

std::uint64_t getCardFrontStyle();
// The picture the person chose for their own plate (0 to 3).
std::uint64_t getUserAvatar();
std::uint64_t getCardBackStyle();
// The language on screen (the card pictures carry words, so they follow it).
uvo::Language getLanguage();
std::uint64_t getDifficulty();
void setDifficulty(std::uint64_t difficulty);
bool isDebugMode();
void setDebugMode(bool on);
std::uint64_t getBettingLevel();
void setBettingLevel(std::uint64_t level);
// Seats 1-3 read below 0 when they have no opponent yet (the table seats a new one).
std::int64_t getBalance(unsigned seat);
void setBalance(unsigned seat, std::int64_t balance);
// The seat's balance plus `change`, held at the ends of the 64-bit range; returns it.
std::int64_t addToBalance(unsigned seat, std::int64_t change);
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
// The stake of the game on the table: fixed when it was dealt (fixStakeForDeal), so a
// stake chosen during a game applies to the next deal only; the selected level's
// stake when no deal recorded one.
std::int64_t getStake();
// The stake of the selected betting level, which the next deal takes; a level above 7
// is std::out_of_range.
std::int64_t getSelectedStake();
std::int64_t getStake(std::uint64_t level);
// Records the selected stake as the stake of the game being dealt.
void fixStakeForDeal();
// The chips a seat gets (+) or pays (-) for its points at the end of a game, at the
// dealt stake: a loser pays at most what it holds, and the winner takes what the
// three others pay, each a third of the winner's points. No balance goes below 0.
// Asked with the state's order of events: the winner first, before any loser's
// balance has changed.
std::int64_t settledChange(unsigned seat, float points);
// A game left after the deal counts as a loss at its stake: the user pays the stake
// (at most the balance) and the left game is not offered again. Returns what was paid.
std::int64_t forfeitDealtGame();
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
