#pragma once
// The one table of the game's settings: for every id (and, for the balances, which
// seats) its kind of value, its default, the values it may take and where the
// persistent handler keeps it. SettingKeys.h names each row's C++ type; the
// persistent handler (the application's preferences), the table's services and the
// tests read this table, so no id, default or range is written twice.
//
// Reading (uvo::get, DataInfo.h): a stored text that does not parse as the row's
// kind, or parses to a value outside [lowest, highest], is unusable: it is logged
// once per key and process, removed through the handler chain (the persistent handler
// then keeps the default, and the next write of the file replaces the bad text), and
// the read answers the default. A read nobody answers also gives the default. So
// nothing a file holds makes a read throw. Records (the saved game) are not numbers;
// their reader checks them on its own (the check hash and the rules).
//
// Ranges keep every later computation in bounds: times lie between 1970 and 9999,
// counters below 10^12, indices within their lists.
//
// Rows whose default is a time of the clock (Now, LongAgo) hold times of that clock: a
// read also refuses a time later than the clock's now by more than a day's slack (a
// forged file, or a clock set back that far), so such a time reads as the default
// instead of holding a countdown for years. The file's own check leaves them be (a
// clock set back is no damage of the file).

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace uvo {

enum class SettingKind { Bool, Unsigned, Signed, Float, Text, Record };
enum class SettingKept {
  File,  // a member of the saved-data file, the value's text
  FileWithHash,  // a member of the file, the text and its check hash
  Memory,  // for the life of the process
};
enum class SettingDefault {
  Fixed,  // defaultText
  Now,  // the clock's time in whole seconds
  LongAgo,  // a time of the clock that is long past: 0 (1970)
  Seat,  // the key's seat number (opponents start with profiles 1-3)
};
// Which store keys a row covers: the balances of seat 0 and of the others differ.
enum class SettingSeats { Any, User, Opponents };

struct SettingRow {
  std::uint64_t id;
  SettingSeats seats;
  SettingKind kind;
  SettingDefault defaultKind;
  const char* defaultText;  // for Fixed; the fallback of the others when nothing answers
  long long lowest;  // inclusive; for Text, the length
  long long highest;
  SettingKept kept;
  const char* meaning;
};

namespace setting_range {
inline constexpr long long kCount = 1000000000000LL;  // launches and the like
inline constexpr long long kLastTime = 253402300799LL;  // 9999-12-31T23:59:59Z
inline constexpr long long kMinI64 = -9223372036854775807LL - 1;
inline constexpr long long kMaxI64 = 9223372036854775807LL;
inline constexpr long long kClockSlack = 86400;  // how far a stored time may lie ahead of now
}  // namespace setting_range

// clang-format off
inline constexpr SettingRow kSettingTable[] = {
  // id seats                     kind                   default                   text         lowest  highest        kept
  {0,  SettingSeats::Any,       SettingKind::Unsigned, SettingDefault::Fixed, "0",       0, 3,                           SettingKept::File, "avatar index"},
  {1,  SettingSeats::Any,       SettingKind::Unsigned, SettingDefault::Fixed, "0",       0, 3,                           SettingKept::File, "table background index"},
  {2,  SettingSeats::Any,       SettingKind::Unsigned, SettingDefault::Fixed, "0",       0, 1,                           SettingKept::File, "card front style"},
  {3,  SettingSeats::Any,       SettingKind::Unsigned, SettingDefault::Fixed, "0",       0, 1,                           SettingKept::File, "card back style"},
  {4,  SettingSeats::Any,       SettingKind::Bool,     SettingDefault::Fixed, "1",       0, 1,                           SettingKept::File, "sound effects on"},
  {5,  SettingSeats::Any,       SettingKind::Bool,     SettingDefault::Fixed, "0",       0, 1,                           SettingKept::File, "background music on"},
  {6,  SettingSeats::Any,       SettingKind::Unsigned, SettingDefault::Fixed, "1",       0, 2,                           SettingKept::File, "opponents' difficulty"},
  {7,  SettingSeats::Any,       SettingKind::Signed,   SettingDefault::Fixed, "0",       0, 1,                           SettingKept::File, "current language"},
  {8,  SettingSeats::Any,       SettingKind::Unsigned, SettingDefault::Fixed, "0",       0, setting_range::kCount,       SettingKept::File, "number of launches"},
  {9,  SettingSeats::Any,       SettingKind::Bool,     SettingDefault::Fixed, "0",       0, 1,                           SettingKept::Memory, "debug mode"},
  {10, SettingSeats::Any,       SettingKind::Unsigned, SettingDefault::Fixed, "0",       0, 7,                           SettingKept::File, "selected betting level"},
  {11, SettingSeats::User,      SettingKind::Signed,   SettingDefault::Fixed, "1000000", setting_range::kMinI64, setting_range::kMaxI64, SettingKept::FileWithHash, "the user's chips (also when the hash fails)"},
  {11, SettingSeats::Opponents, SettingKind::Signed,   SettingDefault::Fixed, "-1",      setting_range::kMinI64, setting_range::kMaxI64, SettingKept::File, "an opponent's chips; below 0: no opponent yet, the table seats a new one"},
  {12, SettingSeats::Any,       SettingKind::Text,     SettingDefault::Fixed, "",        0, 64,                          SettingKept::File, "version code seen at the last launch"},
  {13, SettingSeats::Any,       SettingKind::Unsigned, SettingDefault::Fixed, "0",       0, setting_range::kCount,       SettingKept::File, "launches since that version was first seen"},
  {14, SettingSeats::Any,       SettingKind::Signed,   SettingDefault::Now,   "0",       0, setting_range::kLastTime,    SettingKept::File, "time that version was first seen / last remind-later"},
  {15, SettingSeats::Any,       SettingKind::Signed,   SettingDefault::Fixed, "1",       0, 3,                           SettingKept::File, "answer to the rating prompt"},
  {16, SettingSeats::Any,       SettingKind::Unsigned, SettingDefault::Seat,  "0",       0, 19,                          SettingKept::File, "built-in opponent profile of a seat"},
  {17, SettingSeats::Any,       SettingKind::Float,    SettingDefault::Fixed, "0.200000", 0, 10,                         SettingKept::Memory, "card draw duration (s)"},
  {18, SettingSeats::Any,       SettingKind::Float,    SettingDefault::Fixed, "0.250000", 0, 10,                         SettingKept::Memory, "flying-collection duration (s)"},
  {19, SettingSeats::Any,       SettingKind::Float,    SettingDefault::Fixed, "0.250000", 0, 10,                         SettingKept::Memory, "capture-start duration (s)"},
  {20, SettingSeats::Any,       SettingKind::Float,    SettingDefault::Fixed, "0.300000", 0, 10,                         SettingKept::Memory, "gathering duration (s)"},
  {21, SettingSeats::Any,       SettingKind::Float,    SettingDefault::Fixed, "0.500000", 0, 10,                         SettingKept::Memory, "not read"},
  {22, SettingSeats::Any,       SettingKind::Float,    SettingDefault::Fixed, "0.200000", 0, 10,                         SettingKept::Memory, "not read"},
  {23, SettingSeats::Any,       SettingKind::Float,    SettingDefault::Fixed, "0.100000", 0, 10,                         SettingKept::Memory, "not read"},
  {24, SettingSeats::Any,       SettingKind::Float,    SettingDefault::Fixed, "0.300000", 0, 10,                         SettingKept::Memory, "not read"},
  {25, SettingSeats::Any,       SettingKind::Record,   SettingDefault::Fixed, "",        0, 0,                           SettingKept::FileWithHash, "the saved game"},
  {26, SettingSeats::Any,       SettingKind::Bool,     SettingDefault::Fixed, "0",       0, 1,                           SettingKept::File, "a saved game is in progress"},
  {27, SettingSeats::Any,       SettingKind::Text,     SettingDefault::Fixed, "",        0, 64,                          SettingKept::File, "mark of the finished game whose chips were settled"},
  {28, SettingSeats::Any,       SettingKind::Signed,   SettingDefault::LongAgo, "0",     0, setting_range::kLastTime,    SettingKept::File, "time of the last daily-reward claim; long ago: a reward is due"},
  {30, SettingSeats::Any,       SettingKind::Signed,   SettingDefault::Now,   "0",       0, setting_range::kLastTime,    SettingKept::File, "time the daily-reward streak started"},
  {31, SettingSeats::Any,       SettingKind::Bool,     SettingDefault::Fixed, "1",       0, 1,                           SettingKept::File, "the first daily reward is not claimed"},
  {32, SettingSeats::Any,       SettingKind::Bool,     SettingDefault::Fixed, "1",       0, 1,                           SettingKept::File, "the daily-reward prompt is pending"},
  {33, SettingSeats::Any,       SettingKind::Bool,     SettingDefault::Fixed, "0",       0, 1,                           SettingKept::File, "show the odd-card marker"},
  {34, SettingSeats::Any,       SettingKind::Bool,     SettingDefault::Fixed, "0",       0, 1,                           SettingKept::File, "fair opponents"},
  {35, SettingSeats::Any,       SettingKind::Signed,   SettingDefault::Fixed, "0",       0, setting_range::kMaxI64,      SettingKept::File, "stake of the dealt game; 0: the selected level's"},
  {36, SettingSeats::Any,       SettingKind::Text,     SettingDefault::Fixed, "",        0, 128,                         SettingKept::File, "the user's hand order, card numbers"},
  {37, SettingSeats::Any,       SettingKind::Unsigned, SettingDefault::Fixed, "0",       0, setting_range::kCount,       SettingKept::File, "games the user played to their end"},
  {38, SettingSeats::Any,       SettingKind::Unsigned, SettingDefault::Fixed, "0",       0, setting_range::kCount,       SettingKept::File, "games the user won"},
  {39, SettingSeats::Any,       SettingKind::Unsigned, SettingDefault::Fixed, "0",       0, setting_range::kMaxI64,      SettingKept::File, "chips the user won, summed over the games"},
};
// clang-format on
// Ids without a row (29, above 39) are no setting: writes are ignored, reads unanswered.

// The store key of seat 0 (DataFormat<Seat>::createKey(0)).
inline constexpr std::string_view kUserSeatKey = "___0";

// The row covering `id` with store key `key`, or null.
constexpr const SettingRow* findSettingRow(std::uint64_t id, std::string_view key) {
  for (const SettingRow& row : kSettingTable) {
    if (row.id != id) continue;
    if (row.seats == SettingSeats::Any) return &row;
    if ((row.seats == SettingSeats::User) == (key == kUserSeatKey)) return &row;
  }
  return nullptr;
}

// Whether any row has this id, and its kind (for the compile-time checks of SettingKeys.h).
constexpr bool hasSettingRow(std::uint64_t id) {
  for (const SettingRow& row : kSettingTable)
    if (row.id == id) return true;
  return false;
}
constexpr SettingKind settingKindOf(std::uint64_t id) {
  for (const SettingRow& row : kSettingTable)
    if (row.id == id) return row.kind;
  return SettingKind::Record;
}

// Whether `text` is a value the row admits (its kind parses the whole text, and the
// value lies in range). Records always hold here: their reader checks them.
bool settingTextHolds(const SettingRow& row, std::string_view text);
// The same, and for a time of the clock not later than `now` plus the slack (the reads).
bool settingTextHoldsAt(const SettingRow& row, std::string_view text, long long now);
// Whether the row holds a time of the clock (its default is one).
constexpr bool isClockTime(const SettingRow& row) {
  return row.defaultKind == SettingDefault::Now || row.defaultKind == SettingDefault::LongAgo;
}

// The default text of a row for a store key, `now` in whole seconds.
std::string settingDefaultText(const SettingRow& row, std::string_view key, long long now);

// The clock in whole seconds the reads compare times with (and the default of Now rows
// when nothing answers): the system clock, or the one set here (the application sets
// its wall clock, so the checks and the meta-game agree on now; an empty one restores
// the system clock).
long long settingSystemNow();
void setSettingClock(std::function<long long()> clock);

namespace detail {
// A stored text the table refuses: logged once per id and key, then removed through
// the handler chain so the persistent handler falls back to the default.
void rejectSettingText(std::uint64_t id, const std::string& key, const std::string& text);
}  // namespace detail

}  // namespace uvo
