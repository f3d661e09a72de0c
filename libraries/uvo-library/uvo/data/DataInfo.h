#pragma once
// Typed access to the settings store.
//
// A setting is named at compile time by a DataInfo: its id, its value type and the
// types of its key arguments. uvo::get<Info>(args...) builds the store key from the
// arguments, asks the handler chain for the text (detail::get0) and reads it through
// the setting table (SettingTable.h): a text the table refuses is logged once, removed
// through the chain and read as the default, and so is a read nobody answers; such a
// read never throws. Records (the saved game) are parsed by their traits, which throw.
// uvo::set<Info>(value, args...) hands the stored text to every handler
// (detail::set0). The keys of this game are in SettingKeys.h.

#include <cstdint>
#include <string>

#include "uvo/data/DataFormat.h"
#include "uvo/data/DataHandler.h"
#include "uvo/data/DataTraits.h"
#include "uvo/data/SettingTable.h"

namespace uvo {

template <std::uint64_t Id, class Value, class... KeyArgs>
struct DataInfo {
  static constexpr std::uint64_t id = Id;
  using ValueType = Value;
  using Format = DataFormat<KeyArgs...>;
  using Traits = DataTraits<Value>;
  static constexpr std::size_t keyArgumentCount = sizeof...(KeyArgs);
};

namespace detail {

// The value of `text` when the row admits it now.
template <class Traits>
auto checkedValue(const SettingRow& row, const std::string& text) -> decltype(Traits::parse(text)) {
  if (!settingTextHoldsAt(row, text, settingSystemNow())) return std::nullopt;
  return Traits::parse(text);
}

}  // namespace detail

template <class Info, class Traits = typename Info::Traits, class Format = typename Info::Format, class... Args>
typename Info::ValueType get(const Args&... args) {
  std::string key = Format::createKey(args...);
  std::string text;
  const SettingRow* row = findSettingRow(Info::id, key);
  if constexpr (requires { Traits::parse(text); }) {
    if (row != nullptr && row->kind != SettingKind::Record) {
      if (detail::get0(Info::id, key, text)) {
        if (auto value = detail::checkedValue<Traits>(*row, text)) return *value;
        detail::rejectSettingText(Info::id, key, text);
        text.clear();
        if (detail::get0(Info::id, key, text)) {
          if (auto value = detail::checkedValue<Traits>(*row, text)) return *value;
        }
      }
      // Nobody answers, or the answer after the removal is still refused.
      auto fallback = detail::checkedValue<Traits>(*row, settingDefaultText(*row, key, settingSystemNow()));
      if (fallback) return *fallback;
      return typename Info::ValueType{};
    }
  }
  detail::get0(Info::id, key, text);
  return Traits::load(text);
}

template <class Info, class Traits = typename Info::Traits, class Format = typename Info::Format, class... Args>
void set(const typename Info::ValueType& value, const Args&... args) {
  detail::set0(Info::id, Format::createKey(args...), Traits::store(value));
}

template <class Info, class Format = typename Info::Format, class... Args>
void remove(const Args&... args) {
  detail::remove0(Info::id, Format::createKey(args...));
}

}  // namespace uvo
