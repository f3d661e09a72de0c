#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace platform {

// XXTEA (corrected block TEA) over 32-bit little-endian words.
// Key: the first 16 bytes of `key`, padded with zero bytes when shorter.
// Enciphered form: the plaintext padded with zero bytes to whole words, then one
// word holding the plaintext's length in bytes; at least two words in all, since
// the cipher needs two. This is the layout of resource files after their 0xFF marker.
std::vector<std::uint8_t> xxteaEncrypt(std::span<const std::uint8_t> plain, std::string_view key);

// Inverse of xxteaEncrypt; nullopt when the data is not a whole number of words,
// too short, or its length word does not fit (wrong key or damaged data).
std::optional<std::vector<std::uint8_t>> xxteaDecrypt(std::span<const std::uint8_t> cipher, std::string_view key);

}  // namespace platform
