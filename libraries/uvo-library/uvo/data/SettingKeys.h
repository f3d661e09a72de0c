#pragma once
// Every setting of the game by name: its id, its C++ type and its key argument (the
// seat of a balance or of an opponent's profile). The meaning, default, admitted values
// and storage of each id are rows of SettingTable.h; the checks at the end hold each
// name to its row.

#include <cstdint>
#include <string>
#include <type_traits>

#include "uvo/data/DataInfo.h"
#include "uvo/data/SettingTable.h"

// The saved game's type belongs to the rules engine; its traits are specialised by
// the application, so the toolkit only names it.
namespace engine::vesko {
class State;
}

namespace uvo {

enum class Language : int { Vietnamese = 0, English = 1 };
enum class AppRate : int { None = 0, Rated = 1, RemindLater = 2, Declined = 3 };

namespace setting {

using Seat = std::uint64_t;

using AvatarIndex = DataInfo<0, std::uint64_t>;
using BackgroundIndex = DataInfo<1, std::uint64_t>;
using CardFrontStyle = DataInfo<2, std::uint64_t>;
using CardBackStyle = DataInfo<3, std::uint64_t>;
using SoundEnabled = DataInfo<4, bool>;
using MusicEnabled = DataInfo<5, bool>;
using Difficulty = DataInfo<6, std::uint64_t>;
using CurrentLanguage = DataInfo<7, Language>;
using LaunchCount = DataInfo<8, std::uint64_t>;
using DebugMode = DataInfo<9, bool>;
using BettingLevel = DataInfo<10, std::uint64_t>;
using Balance = DataInfo<11, std::int64_t, Seat>;
using LastVersionCode = DataInfo<12, std::string>;
using LaunchesSinceVersion = DataInfo<13, std::uint64_t>;
using VersionFirstSeenTime = DataInfo<14, long long>;
using AppRateAnswer = DataInfo<15, AppRate>;
using OpponentProfile = DataInfo<16, std::uint64_t, Seat>;
using CardDrawDuration = DataInfo<17, float>;
using FlyingCollectionDuration = DataInfo<18, float>;
using CaptureStartDuration = DataInfo<19, float>;
using GatheringDuration = DataInfo<20, float>;
using Duration21 = DataInfo<21, float>;
using Duration22 = DataInfo<22, float>;
using Duration23 = DataInfo<23, float>;
using Duration24 = DataInfo<24, float>;
using SavedGame = DataInfo<25, engine::vesko::State>;
using GameInProgress = DataInfo<26, bool>;
using SettledGame = DataInfo<27, std::string>;
using LastDailyRewardTime = DataInfo<28, long long>;
using DailyStreakStartTime = DataInfo<30, long long>;
using FirstDailyRewardPending = DataInfo<31, bool>;
using DailyRewardPromptPending = DataInfo<32, bool>;
using ShowOddCardMarker = DataInfo<33, bool>;
using FairOpponents = DataInfo<34, bool>;

// ---- ads and money ----
// The stake of the game on the table, fixed when it is dealt and kept with the saved
// game (key 25); 0 when none was recorded (the selected level's stake then applies).
using DealtStake = DataInfo<35, std::int64_t>;

// ---- the table ----
// The user's hand as laid out (card numbers in order), so a continued game shows the
// player's own arrangement again.
using HandOrder = DataInfo<36, std::string>;

// ---- screens: the player's statistics, counted when a game's chips are settled ----
using GamesPlayed = DataInfo<37, std::uint64_t>;
using GamesWon = DataInfo<38, std::uint64_t>;
using ChipsWon = DataInfo<39, std::uint64_t>;  // the sum of the user's winnings

// The highest id in use; the persistent handler refuses reads and ignores writes above.
inline constexpr std::uint64_t kLastId = 39;

// The table's kind of value for a C++ type.
template <class T>
constexpr SettingKind kindOfType() {
  if constexpr (std::is_same_v<T, bool>)
    return SettingKind::Bool;
  else if constexpr (std::is_same_v<T, std::string>)
    return SettingKind::Text;
  else if constexpr (std::is_class_v<T>)
    return SettingKind::Record;
  else if constexpr (std::is_floating_point_v<T>)
    return SettingKind::Float;
  else if constexpr (std::is_enum_v<T> || std::is_signed_v<T>)
    return SettingKind::Signed;
  else if constexpr (std::is_unsigned_v<T>)
    return SettingKind::Unsigned;
  else
    return SettingKind::Record;
}

template <class... Infos>
constexpr bool namesMatchTheirRows() {
  return ((hasSettingRow(Infos::id) && settingKindOf(Infos::id) == kindOfType<typename Infos::ValueType>()) && ...);
}

static_assert(
    namesMatchTheirRows<AvatarIndex, BackgroundIndex, CardFrontStyle, CardBackStyle, SoundEnabled, MusicEnabled,
                        Difficulty, CurrentLanguage, LaunchCount, DebugMode, BettingLevel, Balance, LastVersionCode,
                        LaunchesSinceVersion, VersionFirstSeenTime, AppRateAnswer, OpponentProfile, CardDrawDuration,
                        FlyingCollectionDuration, CaptureStartDuration, GatheringDuration, Duration21, Duration22,
                        Duration23, Duration24, SavedGame, GameInProgress, SettledGame, LastDailyRewardTime,
                        DailyStreakStartTime, FirstDailyRewardPending, DailyRewardPromptPending, ShowOddCardMarker,
                        FairOpponents, DealtStake, HandOrder, GamesPlayed, GamesWon, ChipsWon>(),
    "every setting's type is the kind of its row in SettingTable.h");

}  // namespace setting
}  // namespace uvo
