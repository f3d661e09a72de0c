#include "uvo/data/DataTraits.h"

#include <cstdio>
#include <limits>
#include <stdexcept>

namespace uvo {

namespace {

// std::stoi accepts "12abc"; a setting is one number, so trailing text is a parse error.
void requireWholeText(const std::string& text, std::size_t used, const char* what) {
  if (used != text.size()) throw std::invalid_argument(what);
}

std::string fixedSix(double value) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.6f", value);
  return buffer;
}

}  // namespace

std::string DataTraits<bool>::store(bool value) { return value ? "1" : "0"; }

bool DataTraits<bool>::load(const std::string& text) {
  if (text == "1") return true;
  if (text == "0") return false;
  throw std::invalid_argument("DataTraits<bool>");
}

std::string DataTraits<int>::store(int value) { return std::to_string(value); }

int DataTraits<int>::load(const std::string& text) {
  std::size_t used = 0;
  int value = std::stoi(text, &used, 10);
  requireWholeText(text, used, "stoi");
  return value;
}

std::string DataTraits<long>::store(long value) { return std::to_string(value); }
long DataTraits<long>::load(const std::string& text) { return std::stol(text); }

std::string DataTraits<long long>::store(long long value) { return std::to_string(value); }
long long DataTraits<long long>::load(const std::string& text) { return std::stoll(text); }

std::string DataTraits<unsigned int>::store(unsigned int value) { return std::to_string(value); }

unsigned int DataTraits<unsigned int>::load(const std::string& text) {
  unsigned long value = std::stoul(text);
  if (value > std::numeric_limits<unsigned int>::max()) throw std::out_of_range("data_traits_unsigned_int");
  return static_cast<unsigned int>(value);
}

std::string DataTraits<unsigned long>::store(unsigned long value) { return std::to_string(value); }
unsigned long DataTraits<unsigned long>::load(const std::string& text) { return std::stoul(text); }

std::string DataTraits<unsigned long long>::store(unsigned long long value) { return std::to_string(value); }
unsigned long long DataTraits<unsigned long long>::load(const std::string& text) { return std::stoull(text); }

std::string DataTraits<float>::store(float value) { return fixedSix(value); }
float DataTraits<float>::load(const std::string& text) { return std::stof(text); }

std::string DataTraits<double>::store(double value) { return fixedSix(value); }
double DataTraits<double>::load(const std::string& text) { return std::stod(text); }

}  // namespace uvo
