#pragma once

#include <cstdint>
#include <cstdio>
#include <map>
#include <sstream>
#include <string>
#include <type_traits>

#include <absl/numeric/int128.h>

#include "engine/core/CardTypes.h"
#include "engine/core/StaticVector.h"

namespace engine {

// The flat key-value form of a saved state; nested objects are flattened by key prefixes.
using Record = std::map<std::string, std::string>;

// Integers and floats. Floats use the fixed six-decimal form of "%f".
template <class T>
requires std::is_arithmetic_v<T>
void save(Record& record, const std::string& key, T value) {
  if constexpr (std::is_floating_point_v<T>) {
    char text[64];
    std::snprintf(text, sizeof text, "%f", static_cast<double>(value));
    record[key] = text;
  } else {
    record[key] = std::to_string(value);
  }
}
void save(Record& record, const std::string& key, const std::string& value);
// "low_high", each 64-bit word in decimal.
void save(Record& record, const std::string& key, absl::uint128 value);
// The word of the set that holds only this card.
void save(Record& record, const std::string& key, const core::detail::CardBase& card);
void save(Record& record, const std::string& key, const core::detail::CardCollectionBase& collection);

// Converters return false for text that cannot stand for a value of the type (a word
// without "_", a card word without any bit, a card above 111); a number that does not
// parse reads as 0, as stream extraction leaves it.
template <class T>
requires std::is_arithmetic_v<T>
bool convert(const std::string& text, T& value) {
  std::istringstream stream(text);
  T parsed{};
  stream >> parsed;
  value = parsed;
  return true;
}
bool convert(const std::string& text, std::string& value);
bool convert(const std::string& text, absl::uint128& value);
bool convert(const std::string& text, core::DefaultCard& card);
bool convert(const std::string& text, core::DefaultCardCollection& collection);

// False when the key is absent (value untouched) or its text is malformed.
template <class T>
bool load(const Record& record, const std::string& key, T& value) {
  auto found = record.find(key);
  if (found == record.end()) {
    return false;
  }
  return convert(found->second, value);
}

// Arrays: the count under key + "_size", element i under key + "_" + i.
template <class T, std::size_t N>
void saveArray(Record& record, const std::string& key, const StaticVector<T, N>& values) {
  save(record, key + "_size", static_cast<std::uint64_t>(values.size()));
  for (std::size_t i = 0; i < values.size(); ++i) {
    save(record, key + "_" + std::to_string(i), values[i]);
  }
}

// False, with the vector cleared, when the size is absent or above the capacity or an element is missing or malformed.
template <class T, std::size_t N>
bool loadArray(const Record& record, const std::string& key, StaticVector<T, N>& values) {
  std::uint64_t size = 0;
  if (!load(record, key + "_size", size)) {
    return false;
  }
  values.clear();
  if (size > N) {
    return false;
  }
  for (std::uint64_t i = 0; i < size; ++i) {
    T value{};
    if (!load(record, key + "_" + std::to_string(i), value)) {
      values.clear();
      return false;
    }
    values.push_back(value);
  }
  return true;
}

}  // namespace engine
