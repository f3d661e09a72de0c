#include "platform/files/PropertyListCheck.h"

#include <algorithm>
#include <optional>
#include <string_view>

namespace platform {
namespace {

constexpr std::string_view kBinaryMagic = "bplist";
constexpr std::size_t kTrailerSize = 32;

// A big-endian unsigned number of `size` bytes at `at`; nullopt past `end`.
std::optional<std::uint64_t> bigEndian(std::span<const std::uint8_t> bytes, std::uint64_t at, std::uint64_t size,
                                       std::uint64_t end) {
  if (size == 0 || size > 8 || at > end || end - at < size) return std::nullopt;
  std::uint64_t value = 0;
  for (std::uint64_t i = 0; i < size; ++i) value = (value << 8) | bytes[at + i];
  return value;
}

// Every string the offset table points at is checked up to the end of the bytes, so
// a damaged list whose strings run into the tables is covered as well.
std::string checkBinary(std::span<const std::uint8_t> bytes) {
  if (bytes.size() < kBinaryMagic.size() + 2 + kTrailerSize) return {};
  const std::uint64_t trailer = bytes.size() - kTrailerSize;
  const std::uint64_t offsetSize = bytes[trailer + 6];
  const auto objectCount = bigEndian(bytes, trailer + 8, 8, bytes.size());
  const auto tableStart = bigEndian(bytes, trailer + 24, 8, bytes.size());
  if (offsetSize == 0 || offsetSize > 8 || !objectCount || !tableStart || *tableStart > trailer) return {};
  if (*objectCount > (trailer - *tableStart) / offsetSize) return {};
  const std::uint64_t end = bytes.size();

  for (std::uint64_t i = 0; i < *objectCount; ++i) {
    const auto offset = bigEndian(bytes, *tableStart + i * offsetSize, offsetSize, trailer);
    if (!offset || *offset >= end) continue;
    const std::uint8_t marker = bytes[*offset];
    const unsigned type = marker >> 4;
    if (type != 0x5 && type != 0x6) continue;  // ASCII and UTF-16 strings (keys are strings too)
    std::uint64_t length = marker & 0x0F;
    std::uint64_t start = *offset + 1;
    if (length == 0x0F) {
      // The length follows as an integer object: marker 0x1n, then 2^n bytes.
      if (start >= end || (bytes[start] >> 4) != 0x1) continue;
      const std::uint64_t size = std::uint64_t(1) << (bytes[start] & 0x0F);
      const auto longLength = bigEndian(bytes, start + 1, size, end);
      if (!longLength) continue;
      length = *longLength;
      start += 1 + size;
    }
    const std::uint64_t unit = type == 0x5 ? 1 : 2;
    if (start > end || length > (end - start) / unit) continue;  // the library refuses it
    const auto* first = bytes.data() + start;
    for (std::uint64_t k = 0; k < length; ++k) {
      const bool zero = unit == 1 ? first[k] == 0 : (first[2 * k] == 0 && first[2 * k + 1] == 0);
      if (zero) return "a string of object " + std::to_string(i) + " holds U+0000";
    }
  }
  return {};
}

}  // namespace

std::string findPropertyListHazard(std::span<const std::uint8_t> bytes) {
  const bool binary = bytes.size() >= kBinaryMagic.size() &&
                      std::equal(kBinaryMagic.begin(), kBinaryMagic.end(), bytes.begin());
  if (binary) return checkBinary(bytes);
  if (std::find(bytes.begin(), bytes.end(), std::uint8_t(0)) != bytes.end()) return "the XML holds a zero byte";
  return {};
}

}  // namespace platform
