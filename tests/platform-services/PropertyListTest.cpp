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
  plist_dict_set_item(metadata, "big", plist_new_uint(5000000000ull));
  plist_dict_set_item(root, "metadata", metadata);
  plist_t list = plist_new_array();
  plist_array_append_item(list, plist_new_string("a"));
  plist_array_append_item(list, plist_new_string("b"));
  plist_dict_set_item(root, "list", list);
  plist_dict_set_item(root, "blob", plist_new_data("\x01\x02", 2));
  return root;
}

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
  root.write("pack-1.plist", std::string(1, '\xff') + std::string(cipher.begin(), cipher.end()));
  TempFolder writable;
  FileLayer files;
  files.setWritablePath(writable.path());
  files.setResourceRoot(root.path());
  files.setResourceKey(key);
  EXPECT_EQ(files.getValueMapFromFile("pack-1.plist").at("list").asValueVector().size(), 2u);
}

TEST(PropertyList, WrongShapesGiveEmptyResultsAndALogLine) {
  TempFolder root;
  root.write("broken.plist", "<?xml version=\"1.0\"?><plist><dict><key>a</key>");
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

}  // namespace
