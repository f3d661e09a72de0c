// Texture files (the sheets' form) and the picture sizes the headless backend reads:
// every header fault refused by name, damaged payloads refused at decode.

#include <gtest/gtest.h>
#include <lz4.h>

#include <cstring>
#include <string>
#include <vector>

#include "platform/render/TextureBackendProtocol.h"
#include "platform/render/TextureFile.h"
#include "tests/support/TempFolder.h"

namespace {

using platform::TextureFileCodec;
using platform::TextureFileHeader;

using Bytes = std::vector<std::uint8_t>;

// A 3 x 2 picture of distinct premultiplied pixels.
Bytes pixels() {
  // The bytes run 0, 7, 14 up to 23 * 7 = 161, so none repeats and the modulo never wraps. A
  // swapped or shifted byte therefore shows when the buffers are compared.
  Bytes p(3 * 2 * 4);
  for (std::size_t i = 0; i < p.size(); ++i) p[i] = std::uint8_t(i * 7 % 256);
  return p;
}

// The width and height go into the header alone, while the payload stays the 3 x 2 picture.
// Passing another size makes a file whose header claims a picture its payload does not hold.
Bytes file(TextureFileCodec codec, int width = 3, int height = 2) {
  Bytes payload = pixels();
  if (codec == TextureFileCodec::Lz4) {
    // LZ4_compressBound gives the worst-case size, 40 bytes for these 24, so compression cannot
    // run out of room. The buffer is then cut to the bytes really written.
    Bytes packed(std::size_t(LZ4_compressBound(int(payload.size()))));
    const int n = LZ4_compress_default(reinterpret_cast<const char*>(payload.data()),
                                       reinterpret_cast<char*>(packed.data()), int(payload.size()), int(packed.size()));
    packed.resize(std::size_t(n));
    payload = packed;
  }
  TextureFileHeader header;
  header.width = width;
  header.height = height;
  header.codec = codec;
  // Taken after compression, so this counts the bytes that follow the header, not the decoded
  // pixels.
  header.payloadBytes = std::uint32_t(payload.size());
  Bytes out = platform::textureFileHeaderBytes(header);
  out.insert(out.end(), payload.begin(), payload.end());
  return out;
}

// Overwrites four bytes with the lowest first: 1000 is 0x3E8 and becomes E8 03 00 00. There is no
// bounds check, so at + 4 must lie within the buffer.
void put32(Bytes& b, std::size_t at, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) b[at + i] = std::uint8_t(v >> (8 * i));
}

TEST(TextureFile, StoredAndLz4FilesDecodeToTheirPixels) {
  for (TextureFileCodec codec : {TextureFileCodec::Stored, TextureFileCodec::Lz4}) {
    SCOPED_TRACE(int(codec));
    const Bytes bytes = file(codec);
    TextureFileHeader header;
    Bytes out;
    std::string error;
    ASSERT_TRUE(platform::decodeTextureFile(bytes.data(), bytes.size(), header, out, &error)) << error;
    EXPECT_EQ(header.width, 3);
    EXPECT_EQ(header.height, 2);
    EXPECT_EQ(out, pixels());
  }
}

// The name becomes part of the test's name, so it must be unique and use just letters, digits and
// underscores. The spoilers are plain function pointers, so their lambdas cannot capture.
struct BadHeader {
  const char* name;
  void (*spoil)(Bytes&);
};

class TextureFileHeaders : public testing::TestWithParam<BadHeader> {};

TEST_P(TextureFileHeaders, AreRefusedBeforeAnyPixelIsRead) {
  Bytes bytes = file(TextureFileCodec::Stored);
  GetParam().spoil(bytes);
  TextureFileHeader header;
  EXPECT_FALSE(platform::parseTextureFileHeader(bytes.data(), bytes.size(), header));
  // Starts with bytes in it so that the empty check below proves a refused decode clears the
  // caller's buffer.
  Bytes out{1, 2, 3};
  std::string error;
  EXPECT_FALSE(platform::decodeTextureFile(bytes.data(), bytes.size(), header, out, &error));
  EXPECT_TRUE(out.empty());
  EXPECT_FALSE(error.empty());
}

// Each spoiler alters a file that was valid. The payload length must match the file exactly, so
// one byte less or one more is refused. A stored payload must also match the sides: width 2 needs
// 2 * 2 * 4 = 16 bytes, but 24 are there.
INSTANTIATE_TEST_SUITE_P(Faults, TextureFileHeaders,
                         testing::Values(BadHeader{"png_magic", [](Bytes& b) { std::memcpy(b.data(), "\x89PNG", 4); }},
                                         BadHeader{"later_version", [](Bytes& b) { b[4] = 2; }},
                                         BadHeader{"unknown_codec", [](Bytes& b) { b[6] = 7; }},
                                         BadHeader{"zero_width", [](Bytes& b) { put32(b, 8, 0); }},
                                         BadHeader{"side_over_limit",
                                                   [](Bytes& b) { put32(b, 12, platform::kTextureFileMaxSide + 1); }},
                                         BadHeader{"straight_alpha", [](Bytes& b) { put32(b, 20, 0); }},
                                         BadHeader{"payload_longer_than_file", [](Bytes& b) { put32(b, 16, 1000); }},
                                         BadHeader{"truncated_payload", [](Bytes& b) { b.pop_back(); }},
                                         BadHeader{"trailing_bytes", [](Bytes& b) { b.push_back(0); }},
                                         BadHeader{"stored_size_of_another_picture", [](Bytes& b) { put32(b, 8, 2); }},
                                         BadHeader{"header_only_half", [](Bytes& b) { b.resize(16); }}),
                         [](const testing::TestParamInfo<BadHeader>& info) { return std::string(info.param.name); });

TEST(TextureFile, Lz4PayloadsThatCannotHoldThePictureAreRefused) {
  // A 4096 x 4096 picture claimed by a few bytes: no LZ4 block expands that far.
  Bytes bytes = file(TextureFileCodec::Lz4, 4096, 4096);
  TextureFileHeader header;
  // The claimed picture needs 4096 * 4096 * 4 = 67,108,864 bytes. The payload is at most 40 bytes
  // and LZ4 expands about 255 to one at best, roughly 10,000 bytes, so the header check can refuse
  // it without decoding.
  EXPECT_FALSE(platform::parseTextureFileHeader(bytes.data(), bytes.size(), header));

  // A damaged block (the right size) fails at decode, not with garbage pixels.
  bytes = file(TextureFileCodec::Lz4);
  // Starting after the header keeps it valid, which is why parsing still succeeds below. In LZ4 a
  // run of 0xFF is a literal length that keeps asking for another byte, so the block ends before
  // its first length does.
  for (std::size_t i = platform::kTextureFileHeaderBytes; i < bytes.size(); ++i) bytes[i] = 0xFF;
  Bytes out;
  std::string error;
  EXPECT_TRUE(platform::parseTextureFileHeader(bytes.data(), bytes.size(), header));
  EXPECT_FALSE(platform::decodeTextureFile(bytes.data(), bytes.size(), header, out, &error));
  EXPECT_TRUE(out.empty());
  EXPECT_NE(error.find("damaged"), std::string::npos);
}

TEST(HeadlessTextures, TakeTheirSizesFromTextureJpegAndPngHeaders) {
  TempFolder folder;
  const Bytes vtex = file(TextureFileCodec::Lz4);
  folder.write("sheet.vtex", std::string(vtex.begin(), vtex.end()));
  // A JPEG up to its start-of-frame: SOI, an APP0 segment, SOF0 of 640 x 480.
  const unsigned char jpeg[] = {0xFF, 0xD8, 0xFF, 0xE0, 0x00, 0x04, 0x00, 0x00, 0xFF, 0xC0, 0x00, 0x0B,
                                0x08, 0x01, 0xE0, 0x02, 0x80, 0x01, 0x01, 0x11, 0x00, 0xFF, 0xD9};
  folder.write("photo.jpg", std::string(reinterpret_cast<const char*>(jpeg), sizeof jpeg));
  // Ten bytes end right after the FF C0 marker, before the height (01 E0, 480) and the width (02
  // 80, 640) that follow it, so no size can be read.
  folder.write("cut.jpg", std::string(reinterpret_cast<const char*>(jpeg), 10));
  folder.write("other.bin", "not a picture");

  struct Row {
    const char* file;
    int width, height;
  };
  // Files of no known kind take the backend's fallback size.
  const Row rows[] = {{"sheet.vtex", 3, 2}, {"photo.jpg", 640, 480}, {"cut.jpg", 5, 7}, {"other.bin", 5, 7}};
  // 5 x 7 matches none of the real pictures, so a fallback cannot pass for a size that was read.
  platform::HeadlessTextureBackend backend(5, 7);
  for (const Row& row : rows) {
    SCOPED_TRACE(row.file);
    platform::TextureInfo info;
    ASSERT_TRUE(backend.loadFile(folder.file(row.file), info));
    EXPECT_EQ(info.pixelsWide, row.width);
    EXPECT_EQ(info.pixelsHigh, row.height);
  }
  platform::TextureInfo missing;
  // The fallback is for files that exist but cannot be understood; an absent file fails to load.
  EXPECT_FALSE(backend.loadFile(folder.file("absent.vtex"), missing));
}

}  // namespace
