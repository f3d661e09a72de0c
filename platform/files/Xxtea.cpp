/*
 * Encrypts and decrypts byte buffers with XXTEA. Both directions pack the bytes into words by
 * shifting, run the rounds in place over the whole word vector and unpack it again, so the result
 * does not depend on the byte order of the machine. The last word carries the byte length, which
 * lets decryption drop the padding and reject a length that does not fit the word count.
 */
#include "platform/files/Xxtea.h"

#include <array>
#include <cstring>

namespace platform {
namespace {

constexpr std::uint32_t kDelta = 0x9e3779b9u;
using Key = std::array<std::uint32_t, 4>;

Key makeKey(std::string_view text) {
  std::array<std::uint8_t, 16> bytes{};
  std::memcpy(bytes.data(), text.data(), std::min<std::size_t>(text.size(), bytes.size()));
  Key key{};
  for (std::size_t i = 0; i < key.size(); ++i) {
    key[i] = std::uint32_t(bytes[4 * i]) | std::uint32_t(bytes[4 * i + 1]) << 8 |
             std::uint32_t(bytes[4 * i + 2]) << 16 | std::uint32_t(bytes[4 * i + 3]) << 24;
  }
  return key;
}

std::uint32_t mix(std::uint32_t y, std::uint32_t z, std::uint32_t sum, std::uint32_t p, std::uint32_t e, const Key& k) {
  // y is the word after the one being changed and z the word before it, wrapping at the ends. e is
  // at most 3, so the key index (p & 3) ^ e stays within 0 to 3.
  return (((z >> 5) ^ (y << 2)) + ((y >> 3) ^ (z << 4))) ^ ((sum ^ y) + (k[(p & 3) ^ e] ^ z));
}

void encipherWords(std::vector<std::uint32_t>& v, const Key& k) {
  const std::uint32_t n = std::uint32_t(v.size());
  // Short data gets more rounds: 2 words give 6 + 26 = 32, and 53 or more give 6. n must be at
  // least 2, which wordCountFor and the size check in xxteaDecrypt ensure.
  std::uint32_t rounds = 6 + 52 / n;
  std::uint32_t sum = 0;
  std::uint32_t z = v[n - 1];
  while (rounds-- > 0) {
    sum += kDelta;
    const std::uint32_t e = (sum >> 2) & 3;
    std::uint32_t p = 0;
    for (; p < n - 1; ++p) {
      const std::uint32_t y = v[p + 1];
      z = v[p] += mix(y, z, sum, p, e, k);
    }
    const std::uint32_t y = v[0];
    z = v[n - 1] += mix(y, z, sum, p, e, k);
  }
}

void decipherWords(std::vector<std::uint32_t>& v, const Key& k) {
  const std::uint32_t n = std::uint32_t(v.size());
  std::uint32_t rounds = 6 + 52 / n;
  // This is the sum enciphering ended with, modulo 2^32. Stepping it down, and walking the words
  // from last to first, undoes the changes in exactly the reverse order.
  std::uint32_t sum = rounds * kDelta;
  std::uint32_t y = v[0];
  while (rounds-- > 0) {
    const std::uint32_t e = (sum >> 2) & 3;
    std::uint32_t p = n - 1;
    for (; p > 0; --p) {
      const std::uint32_t z = v[p - 1];
      y = v[p] -= mix(y, z, sum, p, e, k);
    }
    const std::uint32_t z = v[n - 1];
    y = v[0] -= mix(y, z, sum, p, e, k);
    sum -= kDelta;
  }
}

// Rounds up to whole words and adds the length word: 5 bytes give 2 + 1 = 3 words, while 0 bytes
// give 1, which is raised to 2.
std::size_t wordCountFor(std::size_t length) { return std::max<std::size_t>((length + 3) / 4 + 1, 2); }

}  // namespace

std::vector<std::uint8_t> xxteaEncrypt(std::span<const std::uint8_t> plain, std::string_view key) {
  std::vector<std::uint32_t> words(wordCountFor(plain.size()), 0);
  for (std::size_t i = 0; i < plain.size(); ++i) {
    words[i / 4] |= std::uint32_t(plain[i]) << (8 * (i % 4));
  }
  words.back() = std::uint32_t(plain.size());
  encipherWords(words, makeKey(key));

  std::vector<std::uint8_t> out(words.size() * 4);
  for (std::size_t i = 0; i < out.size(); ++i) {
    out[i] = std::uint8_t(words[i / 4] >> (8 * (i % 4)));
  }
  return out;
}

std::optional<std::vector<std::uint8_t>> xxteaDecrypt(std::span<const std::uint8_t> cipher, std::string_view key) {
  if (cipher.size() < 8 || cipher.size() % 4 != 0 || cipher.size() / 4 > 0xffffffffu) {
    return std::nullopt;
  }
  std::vector<std::uint32_t> words(cipher.size() / 4, 0);
  for (std::size_t i = 0; i < cipher.size(); ++i) {
    words[i / 4] |= std::uint32_t(cipher[i]) << (8 * (i % 4));
  }
  decipherWords(words, makeKey(key));

  // With 3 words only lengths 5 to 8 pass the test below, and with 2 words only 0 to 4. The upper
  // bound also keeps the final copy out of the length word.
  const std::size_t length = words.back();
  // The length word must be the one this length would have produced.
  if (length > (words.size() - 1) * 4 || wordCountFor(length) != words.size()) {
    return std::nullopt;
  }
  std::vector<std::uint8_t> out(length);
  for (std::size_t i = 0; i < length; ++i) {
    out[i] = std::uint8_t(words[i / 4] >> (8 * (i % 4)));
  }
  return out;
}

}  // namespace platform
