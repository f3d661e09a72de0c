/*
 * Turns bools and numbers into setting text and back. Each number is read by parseWhole, which
 * tells a good text from a malformed one and from one beyond its type. parseOrNothing folds both
 * refusals into nullopt for parse, while parseOrThrow gives each its own exception for load, so
 * the two accept exactly the same texts.
 */
#include "uvo/data/DataTraits.h"

#include <charconv>
#include <cstdio>
#include <limits>
#include <stdexcept>

namespace uvo {

namespace {

enum class Refusal { None, NotANumber, OutOfRange };

// The whole text as one number of type T: no blanks, no '+', nothing after it.
template <class T>
Refusal parseWhole(const std::string& text, T& value) {
  const char* first = text.data();
  const char* last = first + text.size();
  if (text.empty()) return Refusal::NotANumber;
  std::from_chars_result result{};
  if constexpr (std::is_floating_point_v<T>) {
    result = std::from_chars(first, last, value, std::chars_format::general);
  } else {
    // For an unsigned T a minus sign is no part of a number, so -1 is refused here and does not
    // wrap to a huge value.
    result = std::from_chars(first, last, value, 10);
  }
  // The range is tested first: for int, 99999999999x is OutOfRange despite the letter, while 12x
  // stops at the x and is NotANumber.
  if (result.ec == std::errc::result_out_of_range) return Refusal::OutOfRange;
  if (result.ec != std::errc() || result.ptr != last) return Refusal::NotANumber;
  return Refusal::None;
}

template <class T>
std::optional<T> parseOrNothing(const std::string& text) {
  T value{};
  if (parseWhole(text, value) != Refusal::None) return std::nullopt;
  return value;
}

template <class T>
T parseOrThrow(const std::string& text, const char* name) {
  T value{};
  switch (parseWhole(text, value)) {
    case Refusal::None: return value;
    case Refusal::OutOfRange: throw std::out_of_range(name);
    case Refusal::NotANumber: break;
  }
  throw std::invalid_argument(name);
}

std::string fixedSix(double value) {
  char buffer[512];  // the largest double in fixed notation has 309 digits
  // A float arrives widened to double. 0.25 gives 0.250000, and a size below half a millionth is
  // kept as zero.
  std::snprintf(buffer, sizeof buffer, "%.6f", value);
  return buffer;
}

}  // namespace

std::string DataTraits<bool>::store(bool value) { return value ? "1" : "0"; }

std::optional<bool> DataTraits<bool>::parse(const std::string& text) {
  if (text == "1") return true;
  if (text == "0") return false;
  return std::nullopt;
}

bool DataTraits<bool>::load(const std::string& text) {
  if (auto value = parse(text)) return *value;
  throw std::invalid_argument("DataTraits<bool>");
}

// The standard conversion each number's refusals are named after.
template <class T>
constexpr const char* kLoadName = nullptr;
// Each type instantiated below needs its name here: the primary template's null must not reach an
// exception's constructor.
template <>
constexpr const char* kLoadName<int> = "stoi";
template <>
constexpr const char* kLoadName<long> = "stol";
template <>
constexpr const char* kLoadName<long long> = "stoll";
template <>
constexpr const char* kLoadName<unsigned int> = "data_traits_unsigned_int";
template <>
constexpr const char* kLoadName<unsigned long> = "stoul";
template <>
constexpr const char* kLoadName<unsigned long long> = "stoull";
template <>
constexpr const char* kLoadName<float> = "stof";
template <>
constexpr const char* kLoadName<double> = "stod";

template <class T>
std::string DataTraits<T, std::enable_if_t<kIsKeptNumber<T>>>::store(T value) {
  if constexpr (std::is_floating_point_v<T>)
    return fixedSix(value);
  else
    return std::to_string(value);
}

template <class T>
std::optional<T> DataTraits<T, std::enable_if_t<kIsKeptNumber<T>>>::parse(const std::string& text) {
  return parseOrNothing<T>(text);
}

template <class T>
T DataTraits<T, std::enable_if_t<kIsKeptNumber<T>>>::load(const std::string& text) {
  return parseOrThrow<T>(text, kLoadName<T>);
}

// The header declares these extern, so other sources link to the copies made here; a type added to
// kIsKeptNumber needs its line too.
template struct DataTraits<int>;
template struct DataTraits<long>;
template struct DataTraits<long long>;
template struct DataTraits<unsigned int>;
template struct DataTraits<unsigned long>;
template struct DataTraits<unsigned long long>;
template struct DataTraits<float>;
template struct DataTraits<double>;

}  // namespace uvo
