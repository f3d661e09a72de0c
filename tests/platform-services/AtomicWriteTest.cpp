#include <gtest/gtest.h>

#include <filesystem>

#include "platform/files/AtomicWrite.h"
#include "tests/support/TempFolder.h"

namespace {

using platform::AtomicWriteStep;
using platform::writeFileAtomically;

std::span<const std::uint8_t> bytes(const std::string& text) {
  return std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size());
}

bool hasTemporaryFiles(const TempFolder& folder) {
  for (const auto& name : folder.entries()) {
    if (name.starts_with(platform::kAtomicWriteTemporaryPrefix)) return true;
  }
  return false;
}

class AtomicWriteFailure : public testing::TestWithParam<AtomicWriteStep> {};

TEST_P(AtomicWriteFailure, LeavesTheOldFileWholeAndNoTemporaryFile) {
  TempFolder folder;
  const std::string path = folder.file("vesko-save.dx");
  folder.write("vesko-save.dx", "old content");
  const std::string replacement(64 * 1024, 'n');

  const AtomicWriteStep failing = GetParam();
  EXPECT_FALSE(writeFileAtomically(path, bytes(replacement), [&](AtomicWriteStep step) { return step == failing; }));
  EXPECT_EQ(readAll(path), "old content");
  EXPECT_FALSE(hasTemporaryFiles(folder));
  EXPECT_EQ(folder.entries().size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Steps, AtomicWriteFailure,
                         testing::Values(AtomicWriteStep::CreateTemporary, AtomicWriteStep::Write,
                                         AtomicWriteStep::Flush, AtomicWriteStep::Rename));

TEST(AtomicWrite, ReplacesTheContentWhole) {
  TempFolder folder;
  const std::string path = folder.file("a.txt");
  for (const std::string content : {"first version", "", "second, longer version of the file"}) {
    ASSERT_TRUE(writeFileAtomically(path, bytes(content)));
    EXPECT_EQ(readAll(path), content);
  }
  EXPECT_FALSE(hasTemporaryFiles(folder));
}

TEST(AtomicWrite, RealFailuresCleanUpToo) {
  TempFolder folder;
  // The target is a non-empty folder: the rename fails.
  folder.write("taken/inside.txt", "x");
  EXPECT_FALSE(writeFileAtomically(folder.file("taken"), bytes("data")));
  EXPECT_FALSE(hasTemporaryFiles(folder));
  EXPECT_TRUE(std::filesystem::is_directory(folder.file("taken")));
  // The folder does not exist: nothing is made.
  EXPECT_FALSE(writeFileAtomically(folder.file("missing/a.txt"), bytes("data")));
  EXPECT_FALSE(std::filesystem::exists(folder.file("missing")));
}

}  // namespace
