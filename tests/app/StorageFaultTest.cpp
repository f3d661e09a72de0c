// Storage faults of the saved data, one row per failing step or hostile folder state:
// each gives one clear log line, the game goes on, the old file stays whole where one
// exists, and the window is told when progress is not saved.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>

#include "Classes/common/MultilingualText.h"
#include "Classes/common/TextKeys.h"
#include "Classes/components/SavingNotice.h"
#include "platform/base/AutoreleasePool.h"
#include "platform/base/Log.h"
#include "platform/director/Director.h"
#include "platform/director/View.h"
#include "platform/render/Renderer.h"
#include "platform/scene/Scene.h"
#include "tests/app/PreferencesFixture.h"
#include "uvo/data/SettingKeys.h"

namespace {

namespace fs = std::filesystem;
namespace setting = uvo::setting;
using platform::AtomicWriteStep;
using platform::DataFolderStep;
using Saving = vesko::Preferences::Saving;

class StorageFault;

void writeBigSparseFile(const std::string& path, std::uintmax_t size) {
  std::ofstream(path).close();
  fs::resize_file(path, size);
}

struct StorageFaultCase {
  const char* name;
  // Prepares the folder or the seams before the game starts reading.
  std::function<void(StorageFault&)> arrange;
  Saving saving;  // after the writes
  bool oldFileWhole;  // the file written before the fault is still there, unchanged
  const char* logged;  // part of the one line that names the fault
};

class StorageFault : public vesko_test::PreferencesFixture, public testing::WithParamInterface<StorageFaultCase> {
 public:
  void failFolderStep(DataFolderStep failing) {
    preferences_->setFolderFault([failing](DataFolderStep step) { return step == failing; });
  }
  void failWriteStep(AtomicWriteStep failing) {
    preferences_->setWriteFault([failing](AtomicWriteStep step) { return step == failing; });
  }
  std::string folder() const { return folder_.path(); }
  std::string savePath() const { return filePath(); }
};

TEST_P(StorageFault, IsToldOnceAndTheGameGoesOn) {
  uvo::set<setting::AvatarIndex>(1);
  const std::string before = fileText();
  restart();
  std::vector<Saving> told;
  preferences_->setSavingListener([&told](Saving saving) { told.push_back(saving); });
  GetParam().arrange(*this);

  platform::LogCapture log;
  uvo::set<setting::AvatarIndex>(2);
  uvo::set<setting::Difficulty>(0);
  EXPECT_EQ(uvo::get<setting::AvatarIndex>(), 2u) << "the game goes on with the new values";
  EXPECT_EQ(preferences_->saving(), GetParam().saving);
  if (GetParam().saving != Saving::Fine) {
    EXPECT_EQ(told, std::vector<Saving>{GetParam().saving});
  }
  if (GetParam().oldFileWhole) {
    EXPECT_EQ(fileText(), before);
  }
  bool named = false;
  for (const auto& message : log.messages()) named = named || message.find(GetParam().logged) != std::string::npos;
  EXPECT_TRUE(named) << testing::PrintToString(log.messages());
  EXPECT_LE(log.count(platform::LogPriority::Error), 2u) << "a line per fault, not per write";
}

INSTANTIATE_TEST_SUITE_P(
    Preferences, StorageFault,
    testing::Values(
        StorageFaultCase{"FolderCannotBeMade",
                         [](StorageFault& f) {
                           f.failFolderStep(DataFolderStep::CreateFolder);
                           f.failWriteStep(AtomicWriteStep::CreateTemporary);  // as the system then refuses
                         },
                         Saving::Failing, true, "missing and cannot be made"},
        StorageFaultCase{"ReadOnlyFolder",
                         [](StorageFault& f) {
                           f.failFolderStep(DataFolderStep::OpenLockFile);
                           f.failWriteStep(AtomicWriteStep::CreateTemporary);
                         },
                         Saving::Failing, true, "could not write the saved data"},
        StorageFaultCase{"DiskFullMidWrite", [](StorageFault& f) { f.failWriteStep(AtomicWriteStep::Write); },
                         Saving::Failing, true, "could not write the saved data"},
        StorageFaultCase{"InputOutputErrorAtFlush", [](StorageFault& f) { f.failWriteStep(AtomicWriteStep::Flush); },
                         Saving::Failing, true, "could not write the saved data"},
        StorageFaultCase{"RenameRefused", [](StorageFault& f) { f.failWriteStep(AtomicWriteStep::Rename); },
                         Saving::Failing, true, "could not write the saved data"},
        StorageFaultCase{"AnotherCopyHoldsTheFolder", [](StorageFault& f) { f.failFolderStep(DataFolderStep::Lock); },
                         Saving::AnotherCopy, true, "another copy of the game"},
        StorageFaultCase{"SaveFileIsAFolder",
                         [](StorageFault& f) {
                           fs::remove(f.savePath());
                           fs::create_directory(f.savePath());
                           std::ofstream(f.savePath() + "/inside") << "kept";
                         },
                         Saving::Fine, false, "is a folder"},
        StorageFaultCase{"SaveFileIsALinkElsewhere",
                         [](StorageFault& f) {
                           std::ofstream(f.folder() + "outside.txt") << "not ours";
                           fs::remove(f.savePath());
                           fs::create_symlink(f.folder() + "outside.txt", f.savePath());
                         },
                         Saving::Fine, false, "symbolic link"},
        StorageFaultCase{"HugeFile", [](StorageFault& f) { writeBigSparseFile(f.savePath(), std::uintmax_t(1) << 30); },
                         Saving::Fine, false, "above the limit"}),
    [](const auto& info) { return std::string(info.param.name); });

class TwoCopies : public vesko_test::PreferencesFixture {};

// Nothing a hostile folder state holds is followed or lost: the link's target and the
// folder's content are untouched, and the refused file is kept aside whole.
TEST_F(TwoCopies, HostileStatesLeaveTheirContentAlone) {
  std::ofstream(folder_.path() + "outside.txt") << "not ours";
  fs::create_symlink(folder_.path() + "outside.txt", filePath());
  restart();
  uvo::set<setting::AvatarIndex>(3);
  EXPECT_EQ(platform::FileLayer::getInstance().getStringFromFile(folder_.path() + "outside.txt"), "not ours");
  EXPECT_TRUE(fs::is_symlink(preferences_->keptAside()));
  EXPECT_FALSE(fs::is_symlink(filePath()));

  fs::remove(filePath());
  writeBigSparseFile(filePath(), std::uintmax_t(1) << 30);
  restart();
  EXPECT_EQ(uvo::get<setting::AvatarIndex>(), 0u) << "a refused file reads the defaults";
  EXPECT_EQ(fs::file_size(preferences_->keptAside()), std::uintmax_t(1) << 30) << "moved, not cut";

  // Only the newest few copies are kept.
  for (int start = 0; start < 5; ++start) {
    writeFileText("zz");
    now_ += 60;
    restart();
    uvo::get<setting::AvatarIndex>();
  }
  int copies = 0;
  for (const auto& entry : fs::directory_iterator(folder_.path()))
    copies += entry.path().filename().string().starts_with("vesko-save.dx.damaged-");
  EXPECT_EQ(copies, vesko::SaveFile::kKeptAside);
}

// A second copy on the same folder (a second open file holds its own lock, as a second
// process does) reads the file but never writes it: the first's progress stays.
TEST_F(TwoCopies, TheSecondNeverWritesOverTheFirst) {
  uvo::set<setting::Balance>(700, setting::Seat(0));
  vesko::Preferences second(folder_.path());
  second.initialize();
  platform::LogCapture log;
  for (int move = 0; move < 20; ++move) {
    // Both handlers take every write; the second keeps it in memory only.
    uvo::set<setting::Balance>(700 + move, setting::Seat(0));
    second.onSaving(setting::AvatarIndex::id, "", "3");
  }
  EXPECT_EQ(second.saving(), Saving::AnotherCopy);
  EXPECT_EQ(preferences_->saving(), Saving::Fine);
  const auto file = nlohmann::json::parse(fileText());
  EXPECT_EQ(file.at("11___0").get<std::string>().substr(0, 4), "719_");
  EXPECT_FALSE(file.contains("0")) << "only the first copy's values reach the file";
  std::size_t lines = 0;
  for (const auto& message : log.messages()) lines += message.find("another copy of the game") != std::string::npos;
  EXPECT_EQ(lines, 1u);
}

// The same with two processes writing at once: every state of the file is whole and the
// first's; the second (started while the first runs) says so and writes nothing.
TEST_F(TwoCopies, TwoProcessesBothWritingKeepTheFirstsFileWhole) {
  uvo::set<setting::LaunchCount>(1);
  int ready[2];
  ASSERT_EQ(::pipe(ready), 0);
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    ::close(ready[0]);
    vesko::Preferences other(folder_.path());
    other.initialize();
    other.onSaving(setting::AvatarIndex::id, "", "3");  // takes (or fails to take) the lock
    const char go = 'g';
    [[maybe_unused]] auto sent = ::write(ready[1], &go, 1);
    for (int i = 0; i < 300; ++i) other.flush(nlohmann::json{{"8", std::to_string(100000 + i)}, {"0", "3"}});
    ::_exit(other.saving() == Saving::AnotherCopy ? 0 : 1);
  }
  ::close(ready[1]);
  char go = 0;
  ASSERT_EQ(::read(ready[0], &go, 1), 1);
  for (int i = 2; i < 300; ++i) {
    uvo::set<setting::LaunchCount>(static_cast<std::uint64_t>(i));
    const auto file = nlohmann::json::parse(fileText(), nullptr, false);
    ASSERT_TRUE(file.is_object()) << "the file is whole at every moment";
    ASSERT_EQ(file.value("8", ""), std::to_string(i));
    ASSERT_FALSE(file.contains("0"));
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the second process knew it was second";
  ::close(ready[0]);
  EXPECT_EQ(nlohmann::json::parse(fileText()).value("8", ""), "299");
}

// The window's notice: on whatever scene runs, in the current language's table, until
// saving works again.
TEST(SavingNoticeTest, FollowsTheRunningSceneUntilSavingWorks) {
  platform::Director* director = platform::Director::getInstance();
  director->reset();
  director->setView(platform::View::create({480.0f, 320.0f}));
  director->setRenderer(std::make_shared<platform::NullRenderer>());
  director->runWithScene(platform::Scene::create());
  director->mainLoopStep(0.0f);
  vesko::SavingNotice& notice = vesko::SavingNotice::getInstance();

  notice.show(Saving::Failing);
  ASSERT_NE(notice.label(), nullptr);
  EXPECT_STREQ(notice.textKey(), vesko::text_key::kSavingNoticeFailing);
  EXPECT_EQ(notice.label()->getParent(), director->getRunningScene());

  notice.show(Saving::AnotherCopy);
  EXPECT_STREQ(notice.textKey(), vesko::text_key::kSavingNoticeAnotherCopy);
  director->replaceScene(platform::Scene::create());
  director->mainLoopStep(0.016f);
  director->mainLoopStep(0.016f);
  EXPECT_EQ(notice.label()->getParent(), director->getRunningScene()) << "it follows the new scene";

  platform::Node* shownOn = director->getRunningScene();
  notice.show(Saving::Fine);
  EXPECT_EQ(notice.label(), nullptr);
  EXPECT_EQ(notice.textKey(), nullptr);
  EXPECT_EQ(shownOn->getChildByName("saving-notice"), nullptr);
  director->reset();
  platform::AutoreleasePool::getInstance().clear();
}

}  // namespace
