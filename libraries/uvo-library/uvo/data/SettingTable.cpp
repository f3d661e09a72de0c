/*
 * Decides whether a stored text is usable for its row, what a read answers instead, and which
 * clock both go by. A text is checked against its kind and range first and, for clock times,
 * against now as well. A refused one is logged and sent down the handler chain as a removal. The
 * replaceable clock and the set of keys already logged are shared by the whole process and have no
 * lock.
 */
#include "uvo/data/SettingTable.h"

#include <chrono>
#include <cmath>
#include <set>
#include <utility>

#include "platform/base/Log.h"
#include "uvo/data/DataHandler.h"
#include "uvo/data/DataTraits.h"

namespace uvo {

bool settingTextHolds(const SettingRow& row, std::string_view view) {
  const std::string text(view);
  switch (row.kind) {
    case SettingKind::Bool: return DataTraits<bool>::parse(text).has_value();
    case SettingKind::Unsigned: {
      auto value = DataTraits<unsigned long long>::parse(text);
      // A negative lowest has to be ruled out before the cast, which would turn it into a huge
      // bound.
      return value && row.lowest >= 0 && *value >= static_cast<unsigned long long>(row.lowest) &&
             *value <= static_cast<unsigned long long>(row.highest);
    }
    case SettingKind::Signed: {
      auto value = DataTraits<long long>::parse(text);
      return value && *value >= row.lowest && *value <= row.highest;
    }
    case SettingKind::Float: {
      auto value = DataTraits<double>::parse(text);
      // NaN fails both comparisons.
      return value && *value >= static_cast<double>(row.lowest) && *value <= static_cast<double>(row.highest);
    }
    case SettingKind::Text:
      // The length is in bytes, so a multi-byte character counts more than once.
      return static_cast<long long>(text.size()) >= row.lowest && static_cast<long long>(text.size()) <= row.highest;
    case SettingKind::Record: return true;
  }
  return false;
}

bool settingTextHoldsAt(const SettingRow& row, std::string_view text, long long now) {
  if (!settingTextHolds(row, text)) return false;
  if (!isClockTime(row)) return true;
  const auto value = DataTraits<long long>::parse(std::string(text));
  // `now` may be anything a clock says: compare without adding to it.
  return value && (now >= setting_range::kLastTime || *value - setting_range::kClockSlack <= now);
}

std::string settingDefaultText(const SettingRow& row, std::string_view key, long long now) {
  switch (row.defaultKind) {
    case SettingDefault::Fixed: return row.defaultText;
    case SettingDefault::Now: return std::to_string(now);
    case SettingDefault::LongAgo: return "0";
    case SettingDefault::Seat: {
      // "___<seat>"; a seat outside the row's range keeps the fixed default.
      const std::size_t cut = key.rfind('_');
      // For the opponent profiles, ___2 gives 2, while ___25 is above the row's highest, 19, and
      // gives the fixed 0.
      const std::string digits(cut == std::string_view::npos ? key : key.substr(cut + 1));
      return settingTextHolds(row, digits) ? digits : std::string(row.defaultText);
    }
  }
  return row.defaultText;
}

namespace {

std::function<long long()>& settingClock() {
  // Built at first use, so a call during another source's static initialisation finds it
  // constructed.
  static std::function<long long()> clock;
  return clock;
}

}  // namespace

long long settingSystemNow() {
  if (settingClock()) return settingClock()();
  return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
}

void setSettingClock(std::function<long long()> clock) { settingClock() = std::move(clock); }

namespace detail {

void rejectSettingText(std::uint64_t id, const std::string& key, const std::string& text) {
  static std::set<std::pair<std::uint64_t, std::string>> logged;
  if (logged.emplace(id, key).second) {
    // The text may be anything a file held: show a bounded, printable excerpt.
    std::string excerpt;
    // Bytes from 0x80 up become question marks whether char is signed or not.
    for (char c : text.substr(0, 40)) excerpt.push_back(c >= 0x20 && c < 0x7f ? c : '?');
    platform::logWrite(platform::LogPriority::Warn, platform::kLogTag,
                       "setting " + std::to_string(id) + key + " holds \"" + excerpt + (text.size() > 40 ? "..." : "") +
                           "\", which it cannot take; reading its default");
  }
  // Outside the if, so a key that was logged before still has its bad text removed.
  remove0(id, key);
}

}  // namespace detail
}  // namespace uvo
