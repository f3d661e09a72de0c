/*
 * Checks the two ciphers behind game files: XXTEA on byte vectors and the XOR cipher that turns
 * save text into hex digits. Both are mostly tested by round trip, with a few fixed outputs that
 * pin the format so that files written earlier stay readable. Bad input has its own tests: XXTEA
 * answers with no value, while the save cipher answers with an empty string.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/files/SaveCipher.h"
#include "platform/files/Xxtea.h"

namespace {

using platform::decryptSaveText;
using platform::encryptSaveText;
using platform::xxteaDecrypt;
using platform::xxteaEncrypt;

constexpr char kKey[] = "lt2m9nz5zyvulflw0cz8bt90c9bm5acp";

std::vector<std::uint8_t> bytesOfLength(std::size_t length) {
  std::vector<std::uint8_t> bytes(length);
  // The value wraps at 256: index 0 gives 11, index 1 gives 48, index 7 gives 270 and so 14.
  // Neighbouring bytes differ, so a shifted or swapped byte breaks the comparison.
  for (std::size_t i = 0; i < length; ++i) bytes[i] = std::uint8_t(i * 37 + 11);
  return bytes;
}

class XxteaLength : public testing::TestWithParam<std::size_t> {};

TEST_P(XxteaLength, RoundTripsAndPadsToWholeWordsPlusLength) {
  const auto plain = bytesOfLength(GetParam());
  const auto cipher = xxteaEncrypt(plain, kKey);
  EXPECT_EQ(cipher.size() % 4, 0u);
  // Data is rounded up to whole 4-byte words and one word is added: 5 bytes give 8 + 4 = 12. Empty
  // data would give 4, but XXTEA works on at least two words, so the size is raised to 8.
  EXPECT_EQ(cipher.size(), std::max<std::size_t>((plain.size() + 3) / 4 * 4 + 4, 8));
  const auto back = xxteaDecrypt(cipher, kKey);
  ASSERT_TRUE(back.has_value());
  EXPECT_EQ(*back, plain);
  EXPECT_FALSE(xxteaDecrypt(cipher, "another-key-entirely-0123456789").has_value());
}

INSTANTIATE_TEST_SUITE_P(EdgeLengths, XxteaLength, testing::Values(0, 1, 2, 3, 4, 5, 7, 8, 9, 15, 16, 17, 255, 4096));

TEST(Xxtea, EncipheredFormStaysTheSame) {
  // Packaged resources depend on this exact layout; a change here breaks them.
  const std::string text = "Vesko";
  const auto cipher =
      xxteaEncrypt(std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()), "0123456789abcdef");
  // Twelve bytes: the 5 of the text padded to 8, plus the extra word.
  const std::vector<std::uint8_t> expected = {0x27, 0x06, 0xb2, 0x10, 0xd7, 0x7a, 0xe7, 0x66, 0x37, 0xcb, 0x13, 0xf4};
  EXPECT_EQ(cipher, expected);
}

TEST(Xxtea, RejectsDataThatCannotBeEnciphered) {
  const auto cipher = xxteaEncrypt(bytesOfLength(10), kKey);
  // Ten bytes encipher to 12 + 4 = 16. Sizes 0 and 4 are under two words, and 7 and 13 are not
  // whole words.
  for (std::size_t size : {0u, 4u, 7u, 13u}) {
    std::vector<std::uint8_t> cut(cipher.begin(), cipher.begin() + std::min(size, cipher.size()));
    EXPECT_FALSE(xxteaDecrypt(cut, kKey).has_value()) << size;
  }
  auto damaged = cipher;
  damaged[3] ^= 0x40;
  const auto back = xxteaDecrypt(damaged, kKey);
  // Either outcome will do, since a flipped bit may still decrypt to something; it just must not
  // give the original data.
  EXPECT_TRUE(!back.has_value() || *back != bytesOfLength(10));
}

TEST(Xxtea, UsesTheFirstSixteenKeyBytes) {
  const auto plain = bytesOfLength(20);
  EXPECT_EQ(xxteaEncrypt(plain, "0123456789abcdefXXXX"), xxteaEncrypt(plain, "0123456789abcdefYYYY"));
  // A short key counts as if filled up with zero bytes. The explicit length 8 is needed because a
  // plain literal would end at its first zero.
  EXPECT_EQ(xxteaEncrypt(plain, "short"), xxteaEncrypt(plain, std::string("short\0\0\0", 8)));
}

struct SaveCase {
  std::string text;
  std::string key;
};

class SaveCipherRoundTrip : public testing::TestWithParam<SaveCase> {};

TEST_P(SaveCipherRoundTrip, GivesTwoLowerCaseDigitsPerByteAndReadsBack) {
  const auto& [text, key] = GetParam();
  const std::string cipher = encryptSaveText(text, key);
  EXPECT_EQ(cipher.size(), 2 * text.size());
  for (char c : cipher) EXPECT_TRUE((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f')) << cipher;
  EXPECT_EQ(decryptSaveText(cipher, key), text);
}

// Lengths 31, 32 and 33 lie on both sides of the 32-character key, where it starts over. The last
// text begins with a zero byte and must still give four digits.
INSTANTIATE_TEST_SUITE_P(Texts, SaveCipherRoundTrip,
                         testing::Values(SaveCase{"a", "k"}, SaveCase{"{\"11___0\":\"500_abc\",\"4\":\"1\"}", kKey},
                                         SaveCase{std::string(31, 'x'), kKey}, SaveCase{std::string(32, 'y'), kKey},
                                         SaveCase{std::string(33, 'z'), kKey},
                                         // Bytes of 0x80 and more still take two digits each.
                                         SaveCase{"caf\xc3\xa9 \x80\xff", kKey},
                                         SaveCase{std::string("\0\x01", 2), kKey}));

TEST(SaveCipher, XorsWithTheRepeatingKey) {
  EXPECT_EQ(encryptSaveText("A", "a"), "20");  // 0x41 ^ 0x61
  // 0x41 ^ 0x61 is 20, 0x41 ^ 0x62 is 23, then the first key character is used again.
  EXPECT_EQ(encryptSaveText("AAA", "ab"), "202320");  // the key wraps round
  EXPECT_EQ(decryptSaveText("2023", "ab"), "AA");
  EXPECT_EQ(decryptSaveText("2A", "a"), "K");  // upper-case digits read too
}

TEST(SaveCipher, UnreadableTextDecryptsToEmpty) {
  // "2" and "202" have an odd number of digits, "zz" and "2g" hold characters that are not hex
  // digits, and "20 1" has an even length but a space inside.
  for (const char* cipher : {"", "2", "202", "zz", "2g", "20 1"}) {
    EXPECT_EQ(decryptSaveText(cipher, "ab"), "") << cipher;
  }
}

TEST(SaveCipher, WithoutKeyTextPassesUnchanged) {
  // With an empty key the result is the text itself, not hex digits, so the doubling of the size
  // holds only when a key is set.
  EXPECT_EQ(encryptSaveText("{\"4\":\"1\"}", ""), "{\"4\":\"1\"}");
  EXPECT_EQ(decryptSaveText("{\"4\":\"1\"}", ""), "{\"4\":\"1\"}");
}

}  // namespace
