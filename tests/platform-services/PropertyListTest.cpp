/*
 * Feeds property lists through FileLayer and checks the values, or the log line, that come out.
 * Well-formed sheets are built and encoded with libplist, then written to a temporary resource
 * root and read back as XML, as binary and enciphered. Damaged lists are put together byte by
 * byte, because the library will not write them. Each of those must give an empty map and one
 * error line, never a crash, and two intact lists made by the same helpers show that the helpers
 * themselves are sound.
 */
#include <gtest/gtest.h>

#include <plist/plist.h>

#include <cstdlib>

#include "platform/base/Log.h"
#include "platform/files/FileLayer.h"
#include "platform/files/Xxtea.h"
#include "tests/support/TempFolder.h"

namespace {

using platform::FileLayer;
using platform::Value;

// A sheet-like property list built with libplist, so both encodings are real.
plist_t makeSheet() {
  // Adding a node to a dictionary or array hands it over to that container, so the caller frees
  // only the root.
  plist_t root = plist_new_dict();
  plist_t frames = plist_new_dict();
  plist_t frame = plist_new_dict();
  plist_dict_set_item(frame, "frame", plist_new_string("{{2,4},{64,96}}"));
  plist_dict_set_item(frame, "rotated", plist_new_bool(1));
  plist_dict_set_item(frames, "card-1.png", frame);
  plist_dict_set_item(root, "frames", frames);
  plist_t metadata = plist_new_dict();
  plist_dict_set_item(metadata, "format", plist_new_uint(2));
  plist_dict_set_item(metadata, "scale", plist_new_real(0.5));
  // Too large for a 32-bit int, so the reader has to keep it as a double.
  plist_dict_set_item(metadata, "big", plist_new_uint(5000000000ull));
  plist_dict_set_item(root, "metadata", metadata);
  plist_t list = plist_new_array();
  plist_array_append_item(list, plist_new_string("a"));
  plist_array_append_item(list, plist_new_string("b"));
  plist_dict_set_item(root, "list", list);
  plist_dict_set_item(root, "blob", plist_new_data("\x01\x02", 2));
  return root;
}

// The node stays with the caller. The library allocates the buffer, which is copied and then
// released here. The copy goes by length because binary output contains zero bytes.
std::string encode(plist_t node, bool binary) {
  char* data = nullptr;
  std::uint32_t length = 0;
  if (binary) {
    plist_to_bin(node, &data, &length);
  } else {
    plist_to_xml(node, &data, &length);
  }
  std::string text(data, length);
  std::free(data);
  return text;
}

class PropertyListEncoding : public testing::TestWithParam<bool> {};

TEST_P(PropertyListEncoding, ReadsIntoAValueMap) {
  plist_t sheet = makeSheet();
  const std::string encoded = encode(sheet, GetParam());
  plist_free(sheet);
  TempFolder root;
  root.write("pack-0.plist", encoded);
  FileLayer files;
  files.setResourceRoot(root.path());

  const platform::ValueMap map = files.getValueMapFromFile("pack-0.plist");
  // The four top-level keys are frames, metadata, list and blob.
  ASSERT_EQ(map.size(), 4u);
  const auto& frame = map.at("frames").asValueMap().at("card-1.png").asValueMap();
  EXPECT_EQ(frame.at("frame").asString(), "{{2,4},{64,96}}");
  EXPECT_EQ(frame.at("rotated").getType(), Value::Type::Bool);
  EXPECT_TRUE(frame.at("rotated").asBool());
  const auto& metadata = map.at("metadata").asValueMap();
  EXPECT_EQ(metadata.at("format").getType(), Value::Type::Int);
  EXPECT_EQ(metadata.at("format").asInt(), 2);
  EXPECT_DOUBLE_EQ(metadata.at("scale").asDouble(), 0.5);
  EXPECT_DOUBLE_EQ(metadata.at("big").asDouble(), 5000000000.0);
  const auto& list = map.at("list").asValueVector();
  ASSERT_EQ(list.size(), 2u);
  EXPECT_EQ(list[1].asString(), "b");
  // Data arrives as its raw bytes in a string, not as the base64 text that the XML form stores.
  EXPECT_EQ(map.at("blob").asString(), std::string("\x01\x02", 2));
}

INSTANTIATE_TEST_SUITE_P(XmlAndBinary, PropertyListEncoding, testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Binary" : "Xml"; });

TEST(PropertyList, EncipheredSheetReadsLikeAPlainOne) {
  plist_t sheet = makeSheet();
  const std::string xml = encode(sheet, false);
  plist_free(sheet);
  const std::string key = "lt2m9nz5zyvulflw0cz8bt90c9bm5acp";
  auto cipher = platform::xxteaEncrypt(std::span(reinterpret_cast<const std::uint8_t*>(xml.data()), xml.size()), key);
  TempFolder root;
  // A single 0xFF byte goes in front of the cipher text and is not itself enciphered.
  root.write("pack-1.plist", std::string(1, '\xff') + std::string(cipher.begin(), cipher.end()));
  TempFolder writable;
  FileLayer files;
  files.setWritablePath(writable.path());
  files.setResourceRoot(root.path());
  files.setResourceKey(key);
  // A failed decryption would give an empty map, and at would then throw, so this passes only if
  // the sheet was really read.
  EXPECT_EQ(files.getValueMapFromFile("pack-1.plist").at("list").asValueVector().size(), 2u);
}

TEST(PropertyList, WrongShapesGiveEmptyResultsAndALogLine) {
  TempFolder root;
  root.write("broken.plist", "<?xml version=\"1.0\"?><plist><dict><key>a</key>");
  // The list is valid but its root is an array, so the same file reads as empty through the map
  // call and as one element through the vector call.
  plist_t array = plist_new_array();
  plist_array_append_item(array, plist_new_uint(7));
  root.write("array.plist", encode(array, false));
  plist_free(array);
  FileLayer files;
  files.setResourceRoot(root.path());

  platform::LogCapture log;
  EXPECT_TRUE(files.getValueMapFromFile("broken.plist").empty());
  EXPECT_TRUE(log.contains("broken.plist"));
  EXPECT_TRUE(files.getValueMapFromFile("array.plist").empty());
  EXPECT_EQ(files.getValueVectorFromFile("array.plist").at(0).asInt(), 7);
  EXPECT_TRUE(files.getValueMapFromFile("missing.plist").empty());
}

// A binary list of one dictionary with one entry, from raw key and value objects,
// so that strings the library cannot write (zero units) can be made.
std::string oneEntryBinaryList(const std::string& keyObject, const std::string& valueObject) {
  // Object 0 is the dictionary: D1 means one entry, followed by the key's object number 1 and the
  // value's 2. With the 8-byte header it starts at 8 and the key at 11. For the ASCII strings "k"
  // and "value", which take 2 and 6 bytes, the value starts at 13 and the offset table at 19.
  std::string out = "bplist00";
  std::vector<std::size_t> offsets;
  for (const std::string& object : {std::string("\xD1\x01\x02"), keyObject, valueObject}) {
    offsets.push_back(out.size());
    out += object;
  }
  const std::size_t table = out.size();
  // Each offset is one byte, matching the offset size in the trailer, so the objects must end
  // before position 256.
  for (std::size_t offset : offsets) out += char(offset);
  std::string trailer(32, '\0');
  trailer[6] = 1;  // offset size
  trailer[7] = 1;  // reference size
  trailer[15] = 3;  // objects
  // The table position is a big-endian 8-byte number ending here, and only its lowest byte is
  // filled. The root object number before it stays 0, the dictionary.
  trailer[31] = char(table);
  return out + trailer;
}

// The marker and length of a string object, with the long form past 14 units.
std::string stringHead(unsigned type, std::size_t units) {
  // Five ASCII units give the single byte 0x55. From 15 units on, the low half is F and a one-byte
  // integer follows, so 26 UTF-16 units give 6F 10 1A. That form holds up to 255 units.
  if (units < 15) return std::string(1, char(type << 4 | units));
  return std::string(1, char(type << 4 | 0xF)) + "\x10" + char(units);
}

std::string ascii(const std::string& text) { return stringHead(0x5, text.size()) + text; }

// Units are written high byte first, as the format demands, so "k" becomes 00 6B. The length in
// the head counts units, not bytes.
std::string utf16(const std::u16string& text) {
  std::string out = stringHead(0x6, text.size());
  for (char16_t unit : text) {
    out += char(unit >> 8);
    out += char(unit & 0xFF);
  }
  return out;
}

std::string readFixture(const std::string& name) { return readAll(std::string(VESKO_BAD_INPUTS_DIR) + "/" + name); }

// The texts are inserted without escaping, so they must not hold markup characters. Zero bytes
// survive because everything is a std::string.
std::string xmlList(const std::string& key, const std::string& value) {
  return "<?xml version=\"1.0\"?><plist version=\"1.0\"><dict><key>" + key + "</key><string>" + value +
         "</string></dict></plist>";
}

struct HazardCase {
  const char* label;
  std::string bytes;
  const char* fault;  // nullptr: the list reads, and "k" is "value"
  // Makes a failing test print the label instead of the raw bytes of the list.
  friend void PrintTo(const HazardCase& c, std::ostream* out) { *out << c.label; }
};

class PropertyListHazard : public testing::TestWithParam<HazardCase> {};

TEST_P(PropertyListHazard, IsRefusedWithOneLineInsteadOfAborting) {
  const HazardCase& c = GetParam();
  TempFolder root;
  root.write("sheet.plist", c.bytes);
  FileLayer files;
  files.setResourceRoot(root.path());

  platform::LogCapture log;
  const platform::ValueMap map = files.getValueMapFromFile("sheet.plist");
  // Intact lists must read without logging anything, which guards against checks that refuse too
  // much.
  if (c.fault == nullptr) {
    ASSERT_EQ(map.count("k"), 1u);
    EXPECT_EQ(map.at("k").asString(), "value");
    EXPECT_TRUE(log.lines().empty());
    return;
  }
  EXPECT_TRUE(map.empty());
  // Together with the next check this means one line in all, and that line an error.
  ASSERT_EQ(log.lines().size(), 1u);
  EXPECT_EQ(log.count(platform::LogPriority::Error), 1u);
  EXPECT_TRUE(log.contains("sheet.plist")) << log.messages()[0];
  EXPECT_TRUE(log.contains(c.fault)) << log.messages()[0];
}

// Strings with zeros are given with their length, as a literal would otherwise end at the first
// zero. In LengthAsAWideInteger, 14 announces a 16-byte integer, made of 15 zero bytes and a 5:
// the value fits the text, but the width is refused. StringPastTheEnd claims 255 units, or 510
// bytes, with only two bytes behind it.
INSTANTIATE_TEST_SUITE_P(
    Strings, PropertyListHazard,
    testing::Values(
        HazardCase{"Utf16KeyFixture", readFixture("plist-utf16-nul-key.bplist"), "holds U+0000"},
        HazardCase{"Utf16StringFixture", readFixture("plist-utf16-nul-string.bplist"), "holds U+0000"},
        HazardCase{"Utf16KeyZeroFirst", oneEntryBinaryList(utf16(std::u16string(u"\0k", 2)), ascii("value")),
                   "holds U+0000"},
        HazardCase{"LongUtf16StringZeroLast",
                   oneEntryBinaryList(ascii("k"), utf16(std::u16string(u"a long text of many units") + u'\0')),
                   "holds U+0000"},
        HazardCase{"AsciiKeyWithZero", oneEntryBinaryList(ascii(std::string("k\0x", 3)), ascii("value")),
                   "holds U+0000"},
        HazardCase{"XmlStringWithZero", xmlList("k", std::string("va\0lue", 6)), "zero byte"},
        HazardCase{"XmlKeyWithZero", xmlList(std::string("k\0", 2), "value"), "zero byte"},
        // What the library would follow unchecked is refused as well.
        HazardCase{"ZeroOffsetSizeFixture", readFixture("plist-zero-offset-size.bplist"), "a damaged binary trailer"},
        HazardCase{"LengthAsAWideInteger",
                   oneEntryBinaryList(ascii("k"), std::string("\x6F\x14", 2) + std::string(15, '\0') + "\x05value"),
                   "has a damaged length"},
        HazardCase{"StringPastTheEnd", oneEntryBinaryList(ascii("k"), std::string("\x6F\x10\xFF", 3) + "ab"),
                   "runs past the data"},
        HazardCase{"CleanUtf16Reads", oneEntryBinaryList(utf16(u"k"), utf16(u"value")), nullptr},
        HazardCase{"CleanXmlReads", xmlList("k", "value"), nullptr}),
    [](const auto& info) { return std::string(info.param.label); });

// The ban on zeros is for strings and keys. Data carries its own length, so zero bytes at its
// start and end must come through, and all three bytes are compared.
TEST(PropertyList, DataWithZeroBytesStillReads) {
  plist_t root = plist_new_dict();
  plist_dict_set_item(root, "blob", plist_new_data("\0\x01\0", 3));
  const std::string binary = encode(root, true);
  plist_free(root);
  TempFolder folder;
  folder.write("blob.plist", binary);
  FileLayer files;
  files.setResourceRoot(folder.path());
  EXPECT_EQ(files.getValueMapFromFile("blob.plist").at("blob").asString(), std::string("\0\x01\0", 3));
}

}  // namespace
