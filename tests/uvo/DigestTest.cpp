/*
 * Checks the MD5 and SHA-1 helpers against known digests written as lowercase hex. One table
 * drives both one-shot functions; the later tests go a level lower, to the incremental MD5 object
 * and to the raw SHA-1 bytes with their separate hex conversion. The MD5 object depends on call
 * order: feed it with update, finalize it, then read hexdigest, and call init before starting on
 * new input.
 */
#include <gtest/gtest.h>

#include <string>

#include "uvo/utils/Digest.h"

namespace uvo {
namespace {

struct DigestCase {
  const char* name;
  std::string text;
  const char* md5;
  const char* sha1;
};

// RFC 1321 appendix A.5 and FIPS 180 (with its million "a"s); a null byte checks that
// the digests see bytes, not C strings.
const DigestCase kCases[] = {
    {"empty", "", "d41d8cd98f00b204e9800998ecf8427e", "da39a3ee5e6b4b0d3255bfef95601890afd80709"},
    {"a", "a", "0cc175b9c0f1b6a831c399e269772661", "86f7e437faa5a7fce15d1ddcb9eaeaea377667b8"},
    {"abc", "abc", "900150983cd24fb0d6963f7d28e17f72", "a9993e364706816aba3e25717850c26c9cd0d89d"},
    {"message digest", "message digest", "f96b697d7cb7938d525a2f31aaf161d0",
     "c12252ceda8be8994d5fa0290a47231c1d16aae3"},
    {"alphabet", "abcdefghijklmnopqrstuvwxyz", "c3fcd3d76192e4007dfb496cca67e13b",
     "32d10c7b8cf96570ca04ce37f2a19d84240d3a89"},
    {"alphanumeric", "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789",
     "d174ab98d277d9f5a5611c2c9f419d9f", "761c457bf73b14d27e9e9265c46f4b4dda11f940"},
    {"digits", "12345678901234567890123456789012345678901234567890123456789012345678901234567890",
     "57edf4a22be3c955ac49da2e2107b67a", "50abf5706a150990a08b2c5ea40fa0e585554732"},
    {"two blocks", "abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq", "8215ef0796a20bcaaae116d3876c664a",
     "84983e441c3bd26ebaae4aa1f95129e5e54670f1"},
    {"million a", std::string(1000000, 'a'), "7707d6ae4e027c70eea2a935c2296f21",
     "34aa973cd4c4daa4f61eeb2bdbad27316534016f"},
    {"null byte", std::string("a\0b", 3), "70350f6027bce3713f6b76473084309b",
     "4a3dec2d1f8245280855c42db0ee4239f917fdb8"},
};

TEST(DigestTest, KnownVectors) {
  // The "two blocks" text is 56 bytes; with one padding byte and the 8-byte length it needs 65, so
  // it spills out of a single 64-byte block.
  for (const DigestCase& c : kCases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(generateMd5(c.text), c.md5);
    EXPECT_EQ(generateSha1(c.text), c.sha1);
  }
}

TEST(DigestTest, IncrementalMd5MatchesOneShotAndIsEmptyUntilFinalized) {
  detail::MD5 md5;
  EXPECT_EQ(md5.hexdigest(), "");
  const std::string text = "message digest";
  // The 14 characters arrive as 7 and 7, so a partly filled block has to survive from one update
  // to the next.
  md5.update(text.data(), 7);
  md5.update(text.data() + 7, text.size() - 7);
  EXPECT_EQ(md5.hexdigest(), "");
  EXPECT_EQ(md5.finalize().hexdigest(), "f96b697d7cb7938d525a2f31aaf161d0");
  md5.update("more", 4);  // ignored once finalized
  EXPECT_EQ(md5.hexdigest(), "f96b697d7cb7938d525a2f31aaf161d0");
  // Without init the object would stay finalized and ignore "abc" as it ignored "more".
  md5.init();
  md5.update("abc", 3);
  EXPECT_EQ(md5.finalize().hexdigest(), "900150983cd24fb0d6963f7d28e17f72");
}

TEST(DigestTest, Sha1RawDigestAndHexForm) {
  unsigned char digest[detail::kSha1DigestSize];
  detail::calc("abc", 3, digest);
  EXPECT_EQ(digest[0], 0xa9);
  EXPECT_EQ(digest[19], 0x9d);
  char hex[2 * detail::kSha1DigestSize + 1];
  // The buffer holds 40 digits and a terminator. Filling it with X leaves no zero in it, so the
  // string comparison fails unless the conversion writes its own terminator.
  std::fill(std::begin(hex), std::end(hex), 'X');
  detail::convertByteToHexString(digest, hex);
  EXPECT_STREQ(hex, "a9993e364706816aba3e25717850c26c9cd0d89d");
}

}  // namespace
}  // namespace uvo
