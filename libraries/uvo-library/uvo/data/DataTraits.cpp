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
    result = std::from_chars(first, last, value, 10);
  }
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

std::string DataTraits<int>::store(int value) { return std::to_string(value); }
std::optional<int> DataTraits<int>::parse(const std::string& text) { return parseOrNothing<int>(text); }
int DataTraits<int>::load(const std::string& text) { return parseOrThrow<int>(text, "stoi"); }

std::string DataTraits<long>::store(long value) { return std::to_string(value); }
std::optional<long> DataTraits<long>::parse(const std::string& text) { return parseOrNothing<long>(text); }
long DataTraits<long>::load(const std::string& text) { return parseOrThrow<long>(text, "stol"); }

std::string DataTraits<long long>::store(long long value) { return std::to_string(value); }
std::optional<long long> DataTraits<long long>::parse(const std::string& text) {
  return parseOrNothing<long long>(text);
}
long long DataTraits<long long>::load(const std::string& text) { return parseOrThrow<long long>(text, "stoll"); }

std::string DataTraits<unsigned int>::store(unsigned int value) { return std::to_string(value); }
std::optional<unsigned int> DataTraits<unsigned int>::parse(const std::string& text) {
  return parseOrNothing<unsigned int>(text);
}
unsigned int DataTraits<unsigned int>::load(const std::string& text) {
  return parseOrThrow<unsigned int>(text, "data_traits_unsigned_int");
}

std::string DataTraits<unsigned long>::store(unsigned long value) { return std::to_string(value); }
std::optional<unsigned long> DataTraits<unsigned long>::parse(const std::string& text) {
  return parseOrNothing<unsigned long>(text);
}
unsigned long DataTraits<unsigned long>::load(const std::string& text) {
  return parseOrThrow<unsigned long>(text, "stoul");
}

std::string DataTraits<unsigned long long>::store(unsigned long long value) { return std::to_string(value); }
std::optional<unsigned long long> DataTraits<unsigned long long>::parse(const std::string& text) {
  return parseOrNothing<unsigned long long>(text);
}
unsigned long long DataTraits<unsigned long long>::load(const std::string& text) {
  return parseOrThrow<unsigned long long>(text, "stoull");
}

std::string DataTraits<float>::store(float value) { return fixedSix(value); }
std::optional<float> DataTraits<float>::parse(const std::string& text) { return parseOrNothing<float>(text); }
float DataTraits<float>::load(const std::string& text) { return parseOrThrow<float>(text, "stof"); }

std::string DataTraits<double>::store(double value) { return fixedSix(value); }
std::optional<double> DataTraits<double>::parse(const std::string& text) { return parseOrNothing<double>(text); }
double DataTraits<double>::load(const std::string& text) { return parseOrThrow<double>(text, "stod"); }

}  // namespace uvo
