/*
 * Runs the atomic file write against real temporary folders and checks that a reader finds either
 * the old content or the new, whole. Failures come in three ways: a step hook that makes a chosen
 * step fail, targets the file system itself refuses, and a forked child that dies just before the
 * rename. After each the tests look at the folder's entries, where names with the temporary prefix
 * show what a write left behind. Clean-up of such leftovers is checked too, with a file lock
 * marking a write still in progress.
 */
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>

#include "platform/files/AtomicWrite.h"
#include "tests/support/TempFolder.h"

namespace {

using platform::AtomicWriteStep;
using platform::writeFileAtomically;

// The span only views the string's memory, so the string must outlive the write. A temporary, as
// in bytes("data"), lives to the end of the full expression, which covers the call.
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

  // The hook is asked at each step. Returning true makes that step fail, returning false lets the
  // write go on.
  const AtomicWriteStep failing = GetParam();
  EXPECT_FALSE(writeFileAtomically(path, bytes(replacement), [&](AtomicWriteStep step) { return step == failing; }));
  EXPECT_EQ(readAll(path), "old content");
  EXPECT_FALSE(hasTemporaryFiles(folder));
  // One entry means just the old file is left, which also catches leftovers that don't carry the
  // prefix.
  EXPECT_EQ(folder.entries().size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Steps, AtomicWriteFailure,
                         testing::Values(AtomicWriteStep::CreateTemporary, AtomicWriteStep::Write,
                                         AtomicWriteStep::Flush, AtomicWriteStep::Rename));

TEST(AtomicWrite, ReplacesTheContentWhole) {
  TempFolder folder;
  const std::string path = folder.file("a.txt");
  // The empty text in the middle makes the file shrink to nothing and then grow again, so bytes
  // left from a longer version would show.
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

std::size_t temporaryCount(const TempFolder& folder) {
  std::size_t count = 0;
  // The bool adds 0 or 1.
  for (const auto& name : folder.entries()) count += name.starts_with(platform::kAtomicWriteTemporaryPrefix);
  return count;
}

TEST(AtomicWrite, AKilledWriteLeavesATemporaryThatTheNextWriteRemoves) {
  TempFolder folder;
  const std::string path = folder.file("vesko-save.dx");
  ASSERT_TRUE(writeFileAtomically(path, bytes("version 1")));
  // A child process dies between the data and the rename, as on a kill.
  for (int kill = 0; kill < 3; ++kill) {
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      writeFileAtomically(path, bytes("version 2"), [](AtomicWriteStep step) {
        // _exit ends the child at once, with no destructors or exit handlers, so the child never
        // tears down its copies of the folder object and the test state.
        if (step == AtomicWriteStep::Rename) ::_exit(0);
        return false;
      });
      ::_exit(1);
    }
    int status = 0;
    // Waiting makes sure the child is gone, and its file locks with it, before the next round's
    // write looks for stale temporaries.
    ASSERT_EQ(::waitpid(child, &status, 0), child);
  }
  EXPECT_EQ(readAll(path), "version 1");
  // The killed writes left one temporary each, except the one a later write cleared.
  EXPECT_EQ(temporaryCount(folder), 1u);

  ASSERT_TRUE(writeFileAtomically(path, bytes("version 3")));
  EXPECT_EQ(readAll(path), "version 3");
  EXPECT_EQ(temporaryCount(folder), 0u);
}

TEST(AtomicWrite, CleanUpKeepsRunningWritesAndOtherFiles) {
  TempFolder folder;
  const std::string prefix = platform::kAtomicWriteTemporaryPrefix;
  folder.write(prefix + "vesko-save.dx-abc123", "stale");
  folder.write(prefix + "other.json-xyz789", "stale, of another file");
  folder.write(prefix + "running-000000", "a write in progress");
  folder.write("notes.txt", "mine");
  folder.write(".vesko-tmp", "not our naming");
  // A write in progress holds the lock on its temporary.
  const int running = ::open(folder.file(prefix + "running-000000").c_str(), O_RDONLY);
  ASSERT_GE(running, 0);
  // flock belongs to the open file, not to the process, so this lock also holds against another
  // open of the same file made by the write below.
  ASSERT_EQ(::flock(running, LOCK_EX), 0);

  ASSERT_TRUE(writeFileAtomically(folder.file("vesko-save.dx"), bytes("new")));
  std::vector<std::string> names = folder.entries();
  std::sort(names.begin(), names.end());
  // The list is in byte order, so it counts on the prefix sorting after .vesko-tmp and before
  // notes.txt.
  EXPECT_EQ(names, (std::vector<std::string>{".vesko-tmp", prefix + "running-000000", "notes.txt", "vesko-save.dx"}));

  ::close(running);
  platform::removeStaleTemporaries(folder.path());
  EXPECT_EQ(temporaryCount(folder), 0u);
}

}  // namespace
