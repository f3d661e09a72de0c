#pragma once
// Conversion of a setting's value to and from the text the data handlers keep.
//
//   bool          "1" / "0"; any other text throws std::invalid_argument("DataTraits<bool>")
//   int, enums    decimal / whole-text base-10 parse
//   long, long long, unsigned long long   decimal / the same
//   unsigned int  decimal / the same, 2^32 and above throw std::out_of_range("data_traits_unsigned_int")
//   float, double fixed notation with six decimals / the same (finite or not)
//   std::string   itself
// A number `load` refuses throws std::invalid_argument, one beyond its type
// std::out_of_range (named after the standard conversion: "stoi", "stoull", ...).
// `parse` is the same reading without exceptions (nullopt for text `load` refuses); the
// numbers are strict: whole text, decimal, no blanks or '+'. uvo::get reads through
// `parse` and the setting table (SettingTable.h), so a bad text never throws from it;
// `load` throws for callers that want the error.
// Other value types (the saved game) specialise DataTraits next to their type.

#include <optional>
#include <string>
#include <type_traits>

namespace uvo {

template <class T, class Enable = void>
struct DataTraits;

template <>
struct DataTraits<bool> {
  static std::string store(bool value);
  static bool load(const std::string& text);
  static std::optional<bool> parse(const std::string& text);
};

// The numbers a setting may hold; each is kept as DataTraits.cpp writes it.
template <class T>
inline constexpr bool kIsKeptNumber =
    std::is_same_v<T, int> || std::is_same_v<T, long> || std::is_same_v<T, long long> ||
    std::is_same_v<T, unsigned int> || std::is_same_v<T, unsigned long> || std::is_same_v<T, unsigned long long> ||
    std::is_same_v<T, float> || std::is_same_v<T, double>;

template <class T>
struct DataTraits<T, std::enable_if_t<kIsKeptNumber<T>>> {
  static std::string store(T value);
  static T load(const std::string& text);
  static std::optional<T> parse(const std::string& text);
};
extern template struct DataTraits<int>;
extern template struct DataTraits<long>;
extern template struct DataTraits<long long>;
extern template struct DataTraits<unsigned int>;
extern template struct DataTraits<unsigned long>;
extern template struct DataTraits<unsigned long long>;
extern template struct DataTraits<float>;
extern template struct DataTraits<double>;

template <class E>
struct DataTraits<E, std::enable_if_t<std::is_enum_v<E>>> {
  static std::string store(E value) { return DataTraits<int>::store(static_cast<int>(value)); }
  static E load(const std::string& text) { return static_cast<E>(DataTraits<int>::load(text)); }
  static std::optional<E> parse(const std::string& text) {
    auto value = DataTraits<int>::parse(text);
    return value ? std::optional<E>(static_cast<E>(*value)) : std::nullopt;
  }
};

template <>
struct DataTraits<std::string> {
  static std::string store(const std::string& value) { return value; }
  static std::string load(const std::string& text) { return text; }
  static std::optional<std::string> parse(const std::string& text) { return text; }
};

}  // namespace uvo
