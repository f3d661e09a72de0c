#pragma once
// Typed access to the settings store.
//
// A setting is named at compile time by a DataInfo: its id, its value type and the
// types of its key arguments. uvo::get<Info>(args...) builds the store key from the
// arguments, asks the handler chain for the text (detail::get0; whether anyone answered
// is not looked at) and parses it with DataTraits, so an unanswered read of a number
// throws and an unanswered string reads empty. uvo::set<Info>(value, args...) hands the
// stored text to every handler (detail::set0). The keys of this game are in
// SettingKeys.h.

#include <cstdint>
#include <string>

#include "uvo/data/DataFormat.h"
#include "uvo/data/DataHandler.h"
#include "uvo/data/DataTraits.h"

namespace uvo {

template <std::uint64_t Id, class Value, class... KeyArgs>
struct DataInfo {
  static constexpr std::uint64_t id = Id;
  using ValueType = Value;
  using Format = DataFormat<KeyArgs...>;
  using Traits = DataTraits<Value>;
  static constexpr std::size_t keyArgumentCount = sizeof...(KeyArgs);
};

template <class Info, class Traits = typename Info::Traits, class Format = typename Info::Format, class... Args>
typename Info::ValueType get(const Args&... args) {
  std::string key = Format::createKey(args...);
  std::string text;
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
