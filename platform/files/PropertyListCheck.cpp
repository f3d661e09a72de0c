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

bool isPowerOfTwoUpTo8(std::uint64_t size) { return size == 1 || size == 2 || size == 4 || size == 8; }

// The library follows the trailer without checking it, so a list is handed over only
// when its trailer and offset table are sound and every string the table points at
// is bounded and free of zero units; anything this check cannot bound is refused.
std::string checkBinary(std::span<const std::uint8_t> bytes) {
  constexpr std::uint64_t kHeaderSize = 8;
  if (bytes.size() < kHeaderSize + kTrailerSize) return "a binary list too short for its trailer";
  const std::uint64_t end = bytes.size();
  const std::uint64_t trailer = end - kTrailerSize;
  const std::uint64_t offsetSize = bytes[trailer + 6];
  const std::uint64_t referenceSize = bytes[trailer + 7];
  const std::uint64_t objectCount = *bigEndian(bytes, trailer + 8, 8, end);
  const std::uint64_t topObject = *bigEndian(bytes, trailer + 16, 8, end);
  const std::uint64_t tableStart = *bigEndian(bytes, trailer + 24, 8, end);
  if (!isPowerOfTwoUpTo8(offsetSize) || !isPowerOfTwoUpTo8(referenceSize) || objectCount == 0 ||
      topObject >= objectCount || tableStart < kHeaderSize || tableStart > trailer ||
      objectCount > (trailer - tableStart) / offsetSize) {
    return "a damaged binary trailer";
  }

  for (std::uint64_t i = 0; i < objectCount; ++i) {
    const std::uint64_t offset = *bigEndian(bytes, tableStart + i * offsetSize, offsetSize, trailer);
    if (offset < kHeaderSize || offset >= tableStart) return "object " + std::to_string(i) + " outside the objects";
    const std::uint8_t marker = bytes[offset];
    const unsigned type = marker >> 4;
    if (type != 0x5 && type != 0x6) continue;  // ASCII and UTF-16 strings (keys are strings too)
    std::uint64_t length = marker & 0x0F;
    std::uint64_t start = offset + 1;
    if (length == 0x0F) {
      // The length follows as an integer object: marker 0x1n, then 2^n bytes (n <= 3).
      if (start >= end || (bytes[start] >> 4) != 0x1 || (bytes[start] & 0x0F) > 3) {
        return "object " + std::to_string(i) + " has a damaged length";
      }
      const std::uint64_t size = std::uint64_t(1) << (bytes[start] & 0x0F);
      const auto longLength = bigEndian(bytes, start + 1, size, end);
      if (!longLength) return "object " + std::to_string(i) + " has a damaged length";
      length = *longLength;
      start += 1 + size;
    }
    const std::uint64_t unit = type == 0x5 ? 1 : 2;
    if (start > end || length > (end - start) / unit) return "object " + std::to_string(i) + " runs past the data";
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
  const bool binary =
      bytes.size() >= kBinaryMagic.size() && std::equal(kBinaryMagic.begin(), kBinaryMagic.end(), bytes.begin());
  if (binary) return checkBinary(bytes);
  if (std::find(bytes.begin(), bytes.end(), std::uint8_t(0)) != bytes.end()) return "the XML holds a zero byte";
  return {};
}

}  // namespace platform
