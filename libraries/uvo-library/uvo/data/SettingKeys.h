#pragma once
// Every setting of the game, by id. The persistent handler (the application's
// preferences) decides the defaults and where each is kept; this table is the one
// place that fixes each id's type and key argument.
//
//  id  type                key    meaning
//   0  u64                 -      avatar index, 0-3
//   1  u64                 -      table background index, 0-3
//   2  u64                 -      card front style, 0-1
//   3  u64                 -      card back style, 0-1
//   4  bool                -      sound effects on
//   5  bool                -      background music on
//   6  u64                 -      opponents' difficulty, 0-2
//   7  Language            -      current language
//   8  u64                 -      number of launches
//   9  bool                -      debug mode (control panel shown)
//  10  u64                 -      selected betting level, 0-7
//  11  i64                 seat   chip balance of a seat
//  12  string              -      version code seen at the last launch
//  13  u64                 -      launches since that version was first seen
//  14  i64 (seconds)       -      time that version was first seen / last remind-later
//  15  AppRate             -      answer to the rating prompt
//  16  u64                 seat   built-in opponent profile index of a seat
//  17-24 float             -      animation durations (seconds)
//  25  State               -      the saved game
//  26  bool                -      a saved game is in progress
//  27  string              -      the finished game whose chips were settled (its mark)
//  28  i64 (seconds)       -      time of the last daily-reward claim
//  30  i64 (seconds)       -      time the current daily-reward streak started
//  31  bool                -      the first daily reward has not been claimed
//  32  bool                -      the automatic daily-reward prompt is pending
//  33  bool                -      show the odd-card marker of the computer seats
//  34  bool                -      fair opponents (the search does not see hidden cards)
// Id 29 is not used.

#include <cstdint>
#include <string>

#include "uvo/data/DataInfo.h"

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

// The highest id in use; the persistent handler refuses reads and ignores writes above.
inline constexpr std::uint64_t kLastId = 34;

}  // namespace setting
}  // namespace uvo
