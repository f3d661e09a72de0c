/*
 * Covers finding, reading and writing files through the file layer. Names are looked up in search
 * folders below a resource root, found paths are cached, and resource files that start with a
 * marker byte are deciphered on reading. Writes and removals go to a separate writable folder that
 * relative names must not leave, and files read back from there are never deciphered. The tests
 * also pin how that folder is chosen from environment variables. Each uses temporary folders and
 * its own file layer, so no cache or key carries over.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <map>

#include "platform/base/Log.h"
#include "platform/files/FileLayer.h"
#include "platform/files/WritableFolder.h"
#include "platform/files/Xxtea.h"
#include "tests/support/TempFolder.h"

namespace {

using platform::FileLayer;

constexpr char kResourceKey[] = "lt2m9nz5zyvulflw0cz8bt90c9bm5acp";

class FileLayerTest : public testing::Test {
 protected:
  void SetUp() override {
    files_.setResourceRoot(root_.path());
    // The folders are relative to the resource root. They need not exist yet; a test creates the
    // ones it needs by writing files into them.
    files_.setSearchPaths({"first", "second"});
  }
  TempFolder root_;
  FileLayer files_;
};

TEST_F(FileLayerTest, SearchPathsAreTriedInOrder) {
  root_.write("first/both.txt", "first");
  root_.write("second/both.txt", "second");
  root_.write("second/only.txt", "only");
  EXPECT_EQ(files_.fullPathForFilename("both.txt"), root_.file("first/both.txt"));
  EXPECT_EQ(files_.fullPathForFilename("only.txt"), root_.file("second/only.txt"));

  files_.setSearchPaths({"second", "first"});
  EXPECT_EQ(files_.fullPathForFilename("both.txt"), root_.file("second/both.txt"));

  files_.addSearchPath("first", /*front=*/true);
  // Adding to the front does not remove the same folder further back, so "first" is now listed
  // twice.
  EXPECT_EQ(files_.getSearchPaths(), (std::vector<std::string>{"first", "second", "first"}));
  EXPECT_EQ(files_.getStringFromFile("both.txt"), "first");
}

TEST_F(FileLayerTest, MissingNamesGiveEmptyResults) {
  EXPECT_EQ(files_.fullPathForFilename("pack-0.plist"), "");
  EXPECT_EQ(files_.fullPathForFilename(""), "");
  EXPECT_FALSE(files_.isFileExist("pack-0.plist"));
  EXPECT_EQ(files_.getStringFromFile("pack-0.plist"), "");
  // Starts with two bytes in it, to show that a failed read empties the buffer instead of leaving
  // old data there.
  std::vector<std::uint8_t> data{1, 2};
  EXPECT_FALSE(files_.readFile("pack-0.plist", data));
  EXPECT_TRUE(data.empty());
  // A folder is not a file.
  std::filesystem::create_directories(root_.file("first/sub"));
  EXPECT_FALSE(files_.isFileExist("sub"));
}

TEST_F(FileLayerTest, AbsoluteNamesBypassTheSearchPaths) {
  root_.write("elsewhere/a.txt", "a");
  EXPECT_EQ(files_.fullPathForFilename(root_.file("elsewhere/a.txt")), root_.file("elsewhere/a.txt"));
  // A missing absolute path gives an empty result too, not the name handed back.
  EXPECT_EQ(files_.fullPathForFilename(root_.file("elsewhere/b.txt")), "");
}

TEST_F(FileLayerTest, FoundPathsAreCachedUntilTheFoldersChange) {
  root_.write("second/sheet.plist", "2");
  EXPECT_EQ(files_.fullPathForFilename("sheet.plist"), root_.file("second/sheet.plist"));
  EXPECT_EQ(files_.searchPaths().cachedEntryCount(), 1u);

  // A better match appears, but the cached answer stands until a purge.
  root_.write("first/sheet.plist", "1");
  EXPECT_EQ(files_.fullPathForFilename("sheet.plist"), root_.file("second/sheet.plist"));
  files_.purgeCachedEntries();
  EXPECT_EQ(files_.fullPathForFilename("sheet.plist"), root_.file("first/sheet.plist"));

  files_.addSearchPath("third");
  // A new folder may change which file matches, so adding one empties the cache. The entry found
  // just above would otherwise still count as 1.
  EXPECT_EQ(files_.searchPaths().cachedEntryCount(), 0u);
}

TEST_F(FileLayerTest, MissesAreNotCached) {
  // If this miss were remembered, the file written next would stay invisible until a purge.
  EXPECT_FALSE(files_.isFileExist("late.txt"));
  root_.write("second/late.txt", "late");
  EXPECT_TRUE(files_.isFileExist("late.txt"));
}

// Builds a resource file as the layer expects it: one marker byte 0xff, then the XXTEA data. Empty
// text gives 1 + 8 = 9 bytes.
std::string enciphered(const std::string& plain, const std::string& key) {
  auto cipher =
      platform::xxteaEncrypt(std::span(reinterpret_cast<const std::uint8_t*>(plain.data()), plain.size()), key);
  std::string file(1, '\xff');
  file.append(cipher.begin(), cipher.end());
  return file;
}

struct ResourceCase {
  // Becomes part of the test's name, so it must be unique and made of letters, digits or
  // underscores.
  const char* label;
  std::string fileContent;
  std::string key;
  // What readFile must return. It is apart from the content, because an empty result can be a
  // success, as with an empty file, or a failure.
  bool readable;
  std::string expected;
  bool logsError;
};

class ResourceFile : public testing::TestWithParam<ResourceCase> {};

TEST_P(ResourceFile, IsDecipheredOnlyWhenMarked) {
  const auto& c = GetParam();
  TempFolder root;
  root.write("res/data.bin", c.fileContent);
  TempFolder writable;  // apart from the resources: own files are never deciphered
  FileLayer files;
  files.setWritablePath(writable.path());
  files.setResourceRoot(root.path());
  files.setSearchPaths({"res"});
  files.setResourceKey(c.key);

  platform::LogCapture log;
  std::vector<std::uint8_t> data;
  EXPECT_EQ(files.readFile("data.bin", data), c.readable);
  EXPECT_EQ(std::string(data.begin(), data.end()), c.expected);
  // Only whether an error was logged counts here, not how many.
  EXPECT_EQ(log.count(platform::LogPriority::Error) > 0, c.logsError);
}

// Without a key a marked file comes back as it is, marker included, and no error is logged. With a
// key, a marker with nothing behind it or data that does not decipher is an error. The literal
// "\xff" is kept apart from "abcd" because a hex escape takes in all hex digits that follow, and
// a, b, c and d are such digits.
INSTANTIATE_TEST_SUITE_P(
    Cases, ResourceFile,
    testing::Values(ResourceCase{"plain", "<plist>plain</plist>", kResourceKey, true, "<plist>plain</plist>", false},
                    ResourceCase{"marked", enciphered("secret sheet", kResourceKey), kResourceKey, true, "secret sheet",
                                 false},
                    ResourceCase{"markedEmpty", enciphered("", kResourceKey), kResourceKey, true, "", false},
                    ResourceCase{"wrongKey", enciphered("secret sheet", kResourceKey),
                                 "wrongwrongwrongwrongwrongwrong00", false, "", true},
                    ResourceCase{"markerOnly", std::string(1, '\xff'), kResourceKey, false, "", true},
                    ResourceCase{"noKeySet",
                                 std::string("\xff"
                                             "abcd",
                                             5),
                                 "", true,
                                 std::string("\xff"
                                             "abcd",
                                             5),
                                 false},
                    ResourceCase{"emptyFile", "", kResourceKey, true, "", false}),
    [](const auto& info) { return std::string(info.param.label); });

TEST_F(FileLayerTest, SaveTextUsesTheSaveKey) {
  EXPECT_FALSE(files_.hasSaveKey());
  // Until a key is set the text passes through unchanged.
  EXPECT_EQ(files_.encryptSaveText("{}"), "{}");
  files_.setSaveKey("ab");
  EXPECT_EQ(files_.encryptSaveText("AAA"), "202320");
  EXPECT_EQ(files_.decryptSaveText(files_.encryptSaveText("{\"4\":\"1\"}")), "{\"4\":\"1\"}");
}

TEST_F(FileLayerTest, RelativeWritesLandInTheWritableFolder) {
  TempFolder writable;
  files_.setWritablePath(writable.path());
  ASSERT_TRUE(files_.writeStringToFile("hello", "vesko-save.dx"));
  EXPECT_EQ(readAll(writable.file("vesko-save.dx")), "hello");
  // Read by its full path, as the writable folder is not among the search paths set here.
  EXPECT_EQ(files_.getStringFromFile(writable.file("vesko-save.dx")), "hello");
  EXPECT_TRUE(files_.removeFile("vesko-save.dx"));
  EXPECT_FALSE(std::filesystem::exists(writable.file("vesko-save.dx")));
}

struct EscapeCase {
  const char* label;
  std::string path;
};

class WritableFolderEscape : public testing::TestWithParam<EscapeCase> {};

// The writable folder sits inside a parent holding a bystander file that a name
// climbing out of the folder would overwrite or delete.
TEST_P(WritableFolderEscape, IsRefusedForWritingAndRemoving) {
  TempFolder parent;
  parent.write("bystander", "keep me");
  // Makes "inside" a real folder, so that names leading through it could resolve on disk if they
  // were let through.
  parent.write("data/inside/keep", "keep me too");
  FileLayer files;
  files.setWritablePath(parent.file("data"));

  platform::LogCapture log;
  EXPECT_FALSE(files.writeStringToFile("overwritten", GetParam().path));
  EXPECT_FALSE(files.removeFile(GetParam().path));
  EXPECT_EQ(readAll(parent.file("bystander")), "keep me");
  EXPECT_EQ(readAll(parent.file("data/inside/keep")), "keep me too");
  EXPECT_TRUE(std::filesystem::is_directory(parent.file("data")));
  // One error for the refused write and one for the refused removal.
  EXPECT_EQ(log.count(platform::LogPriority::Error), 2u);
  EXPECT_TRUE(log.contains("leaves the writable folder"));
}

// Names are judged by where they end up. "inside/../../bystander" climbs one level above the
// folder, while "." and "inside/.." end at the folder itself, which is refused as well because it
// is no file within it.
INSTANTIATE_TEST_SUITE_P(Names, WritableFolderEscape,
                         testing::Values(EscapeCase{"Parent", "../bystander"},
                                         EscapeCase{"ThroughASubfolder", "inside/../../bystander"},
                                         EscapeCase{"DotFirst", "./../bystander"}, EscapeCase{"TheParentItself", ".."},
                                         EscapeCase{"TheFolderItself", "."},
                                         EscapeCase{"BackIntoTheFolder", "inside/.."}),
                         [](const auto& info) { return std::string(info.param.label); });

TEST_F(FileLayerTest, NamesThatStayInsideTheWritableFolderAreWritten) {
  TempFolder writable;
  writable.write("inside/old", "x");
  files_.setWritablePath(writable.path());
  // A name may contain ".." as long as it ends up inside: this one comes down to top.txt.
  ASSERT_TRUE(files_.writeStringToFile("a", "inside/../top.txt"));
  EXPECT_EQ(readAll(writable.file("top.txt")), "a");
  ASSERT_TRUE(files_.writeStringToFile("b", "./inside/./new.txt"));
  EXPECT_EQ(readAll(writable.file("inside/new.txt")), "b");
  EXPECT_TRUE(files_.removeFile("inside/../inside/old"));
  EXPECT_FALSE(std::filesystem::exists(writable.file("inside/old")));
}

TEST(WritableFolder, UnderVeskoDataDirIsThatFolder) {
  const char* dataDir = std::getenv("VESKO_DATA_DIR");
  ASSERT_NE(dataDir, nullptr) << "ctest sets VESKO_DATA_DIR for every test";
  // No writable path is set, so the layer has to work it out from the environment.
  FileLayer files;
  std::string expected = dataDir;
  // The path is expected to end in a slash whether or not the variable does.
  if (expected.back() != '/') expected += '/';
  EXPECT_EQ(files.getWritablePath(), expected);
  EXPECT_TRUE(std::filesystem::is_directory(expected));
}

struct FolderCase {
  // A variable missing from the map is unset, which is not the same as one present with an empty
  // value.
  std::map<std::string, std::string> environment;
  std::string expected;
};

class WritableFolderResolution : public testing::TestWithParam<FolderCase> {};

TEST_P(WritableFolderResolution, FollowsTheOverrideThenXdg) {
  const auto& environment = GetParam().environment;
  // Stands in for the process environment, so the cases neither depend on nor change the variables
  // of the running test.
  auto lookup = [&](const std::string& name) -> std::optional<std::string> {
    auto found = environment.find(name);
    if (found == environment.end()) return std::nullopt;
    return found->second;
  };
  EXPECT_EQ(platform::resolveWritableFolder(lookup), GetParam().expected);
}

// The override is used as it is, with nothing but a closing slash added, while the data home gets
// "vesko/" and the home folder ".local/share/vesko/" after it. An empty override counts as unset,
// so the third case falls through to /x/vesko/. A slash already at the end is not doubled.
INSTANTIATE_TEST_SUITE_P(
    Environments, WritableFolderResolution,
    testing::Values(FolderCase{{{"VESKO_DATA_DIR", "/tmp/v"}, {"XDG_DATA_HOME", "/x"}, {"HOME", "/h"}}, "/tmp/v/"},
                    FolderCase{{{"VESKO_DATA_DIR", "/tmp/v/"}}, "/tmp/v/"},
                    FolderCase{{{"VESKO_DATA_DIR", ""}, {"XDG_DATA_HOME", "/x"}, {"HOME", "/h"}}, "/x/vesko/"},
                    FolderCase{{{"XDG_DATA_HOME", "/x/"}, {"HOME", "/h"}}, "/x/vesko/"},
                    // A relative XDG_DATA_HOME is ignored, as the XDG rules say.
                    FolderCase{{{"XDG_DATA_HOME", "rel"}, {"HOME", "/h"}}, "/h/.local/share/vesko/"},
                    FolderCase{{{"HOME", "/home/u"}}, "/home/u/.local/share/vesko/"}));

}  // namespace

namespace {

TEST(FileLayerOwnFiles, AreNeverDeciphered) {
  TempFolder writable;
  FileLayer files;
  files.setWritablePath(writable.path());
  files.setResourceKey(kResourceKey);
  // Starts with the marker byte, and a key is set. Taken for a resource, the three bytes after the
  // marker would not be whole words and the read would fail with an error.
  const std::string bytes("\xff\x01\x02\x03", 4);
  ASSERT_TRUE(files.writeStringToFile(bytes, "scores.bin"));
  // Begins after the write, so only the read is watched for errors.
  platform::LogCapture log;
  EXPECT_EQ(files.getStringFromFile(writable.file("scores.bin")), bytes);
  EXPECT_EQ(log.count(platform::LogPriority::Error), 0u);
}

}  // namespace
