// The crafted saved-data files of tests/bad-inputs (and a few too big to keep there,
// made here), one row each, over the real start-up: every one ends on the home screen,
// reads its defaults where the file holds nothing usable, and keeps the damaged file
// aside.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <sstream>

#include "Classes/common/InfoDialog.h"
#include "Classes/common/MultilingualText.h"
#include "Classes/components/CheckHash.h"
#include "Classes/components/SaveFile.h"
#include "Classes/interfaces/game-scene/TableServices.h"
#include "Classes/interfaces/game-scene/nodes/AiPlayer.h"
#include "Classes/interfaces/game-scene/nodes/PlayerProfiles.h"
#include "Classes/interfaces/home-scene/layer/DailyRewardDialog.h"
#include "platform/director/Director.h"
#include "tests/fuzz/StartUpHarness.h"
#include "uvo/data/SettingKeys.h"
#include "uvo/dialog/DialogManager.h"

namespace {

namespace fs = std::filesystem;
namespace setting = uvo::setting;

// Reads a crafted file byte for byte; binary mode keeps line ends from being translated. A name
// that cannot be opened yields an empty string, not an error, so a row must name a file that is in
// the folder.
std::string badInput(const std::string& name) {
  std::ifstream in(std::string(VESKO_BAD_INPUTS_DIR) + "/" + name, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

// Gives each row a folder of its own, so one row's files cannot affect another. VESKO_DATA_DIR
// must be set, because a std::string cannot be built from null. The closing slash matters: callers
// append the file name directly.
std::string folderFor(const std::string& row) { return std::string(std::getenv("VESKO_DATA_DIR")) + "/" + row + "/"; }

// The dated copy of the damaged file in the folder, or empty.
std::string copyKeptAside(const std::string& folder) {
  // With the error code, a folder that does not exist gives an empty walk and thus an empty result
  // instead of an exception.
  std::error_code error;
  for (const auto& entry : fs::directory_iterator(folder, error))
    if (entry.path().filename().string().starts_with(std::string(vesko::SaveFile::kFileName) + ".damaged-"))
      return entry.path().string();
  return {};
}

// Advances the game by fixed steps of a sixtieth of a second, so 30 frames are half a second of
// game time whatever the machine's speed.
void stepFrames(int frames) {
  for (int frame = 0; frame < frames; ++frame) platform::Director::getInstance()->mainLoopStep(1.0f / 60.0f);
}

// A dialog's text with the line breaks taken out (the notice breaks the path into lines).
std::string textOf(vesko::InfoDialog* dialog) {
  // A dialog without a description label reads as empty text, which the searches below then simply
  // do not match.
  std::string text = dialog->getDescriptionLabel() ? dialog->getDescriptionLabel()->getText() : std::string();
  std::erase(text, '\n');
  return text;
}

// The notice about the damaged file, when it is the top dialog.
vesko::InfoDialog* damagedDataNotice() {
  // The notice is recognised by its text, since its class alone does not tell it from another
  // InfoDialog. The cast gives null when no dialog is open or the top one is of another class, and
  // the result is null then too.
  auto* dialog = dynamic_cast<vesko::InfoDialog*>(uvo::dialog::DialogManager::getInstance()->getTopDialog());
  return dialog && textOf(dialog).find(vesko::SaveFile::kAsideInfix) != std::string::npos ? dialog : nullptr;
}

// Takes the daily reward the home screen offers by itself.
void takeTheDailyReward() {
  stepFrames(30);
  // Home offers it by itself only when one is due; times past the limits are none.
  auto* reward = dynamic_cast<vesko::DailyRewardDialog*>(uvo::dialog::DialogManager::getInstance()->getTopDialog());
  // Does nothing when no reward dialog is on top, so callers must check values that tell whether a
  // reward was really taken.
  if (reward) reward->onButtonGetRewardPressed();
}

// One row: arrange fills the empty folder before start-up, atHome checks the values once home is
// up, and damaged says whether both a kept copy and a notice are expected.
struct BadFileCase {
  // Serves as the test's name and as its folder's name, so it must be unique and made of letters
  // and digits.
  const char* name;
  // Puts the crafted file (or what stands in its place) into the folder.
  std::function<void(const std::string& folder)> arrange;
  // Looked at on the home screen.
  std::function<void()> atHome;
  bool damaged;  // a copy must be kept aside
};

// Captures the name by value and reads the crafted file only when the row runs, not while the
// table of rows is being built.
std::function<void(const std::string&)> file(const std::string& name) {
  return [name](const std::string& folder) {
    std::ofstream(folder + vesko::SaveFile::kFileName, std::ios::binary) << badInput(name);
  };
}

// Enciphers the text as a saved file, so the start-up gets as far as the JSON and its values and
// the row tests those, not the cipher.
std::function<void(const std::string&)> json(const std::string& text) {
  return [text](const std::string& folder) {
    std::ofstream(folder + vesko::SaveFile::kFileName, std::ios::binary) << vesko_test::encipher(text);
  };
}

// What a player with no usable file sees. It runs after start-up, so the launch count is expected
// to be that of a first launch, 1.
void readsTheDefaults() {
  EXPECT_EQ(uvo::get<setting::AvatarIndex>(), 0u);
  EXPECT_EQ(uvo::get<setting::Balance>(setting::Seat(0)), 1000000);
  EXPECT_EQ(uvo::get<setting::LaunchCount>(), 1u);
}

class BadSavedData : public testing::TestWithParam<BadFileCase> {};

TEST_P(BadSavedData, StartsToHomeAndReadsDefaults) {
  const std::string folder = folderFor(GetParam().name);
  // A copy left by an earlier run would satisfy the check for a kept copy, so the folder has to
  // start out empty.
  fs::remove_all(folder);
  fs::create_directories(folder);
  GetParam().arrange(folder);
  // The checks sit in a callback. Were it never called, they would be skipped without a failure;
  // this flag turns that into one.
  bool looked = false;
  EXPECT_TRUE(vesko_test::startToHomeOverFolder(folder, [&] {
    looked = true;
    // A kept copy is told over whatever home opens by itself, and names the copy.
    stepFrames(30);
    // Looked up once and compared with the row both ways: a damaged file must bring the notice,
    // and a sound one must not.
    vesko::InfoDialog* notice = damagedDataNotice();
    EXPECT_EQ(notice != nullptr, GetParam().damaged);
    if (notice) {
      // The dialog must hold the whole path of the copy; textOf has already joined the lines the
      // path was broken into.
      EXPECT_NE(textOf(notice).find(copyKeptAside(folder)), std::string::npos) << textOf(notice);
      // The notice has to be closed before atHome runs, because takeTheDailyReward looks only at
      // the top dialog and would miss a reward beneath it.
      notice->onLeftButtonPressed();
      stepFrames(30);
      EXPECT_EQ(damagedDataNotice(), nullptr) << "closed, and not shown again";
    }
    GetParam().atHome();
  }));
  EXPECT_TRUE(looked);
  EXPECT_EQ(!copyKeptAside(folder).empty(), GetParam().damaged);
}

// The next start over the same folder finds the file the first one wrote: whole, so
// no new copy and no notice; the copy of the damaged one is still there.
TEST(DamagedDataNotice, ComesOnlyAtTheStartThatKeptACopy) {
  // A folder name no row of the table uses, so this test and the table do not clear each other's
  // files.
  const std::string folder = folderFor("NoticeOnce");
  fs::remove_all(folder);
  fs::create_directories(folder);
  file("saved-cut-in-half.dx")(folder);
  std::string firstCopy;
  EXPECT_TRUE(vesko_test::startToHomeOverFolder(folder, [&] {
    stepFrames(30);
    firstCopy = copyKeptAside(folder);
    // A failing ASSERT leaves only this lambda. It keeps the next line from calling through null,
    // and the test goes on after the start-up call.
    ASSERT_NE(damagedDataNotice(), nullptr);
    damagedDataNotice()->onBackButtonPressed();  // the back key closes it too
    stepFrames(30);
    EXPECT_EQ(damagedDataNotice(), nullptr);
    uvo::set<setting::AvatarIndex>(2u);  // a write: the file is whole again
  }));
  // Without a first copy, the last comparison would find two empty strings equal and pass while
  // proving nothing.
  ASSERT_FALSE(firstCopy.empty());
  // The folder is deliberately not cleared: this start must read what the first one left behind.
  EXPECT_TRUE(vesko_test::startToHomeOverFolder(folder, [&] {
    stepFrames(30);
    EXPECT_EQ(damagedDataNotice(), nullptr);
    EXPECT_EQ(uvo::get<setting::AvatarIndex>(), 2u);
  }));
  EXPECT_EQ(copyKeptAside(folder), firstCopy);
}

// The largest balance a long long can hold; the near-limit row counts down from it.
constexpr long long kMax = std::numeric_limits<long long>::max();

INSTANTIATE_TEST_SUITE_P(
    Files, BadSavedData,
    testing::Values(
        BadFileCase{"AvatarNotANumber", file("saved-avatar-not-a-number.dx"),
                    [] { EXPECT_EQ(uvo::get<setting::AvatarIndex>(), 0u); }, true},
        BadFileCase{"LanguageNotANumber", file("saved-language-not-a-number.dx"),
                    [] {
                      EXPECT_EQ(uvo::get<setting::CurrentLanguage>(), uvo::Language::Vietnamese);
                      EXPECT_EQ(uvo::get<setting::AvatarIndex>(), 1u) << "the rest of the file is kept";
                    },
                    true},
        BadFileCase{"LaunchCountFlipped", file("saved-launch-count-flipped.dx"),
                    [] { EXPECT_EQ(uvo::get<setting::LaunchCount>(), 1u); }, true},
        BadFileCase{"VersionTimeNotANumber", file("saved-version-time-not-a-number.dx"),
                    [] { EXPECT_GT(uvo::get<setting::VersionFirstSeenTime>(), 0); }, true},
        BadFileCase{"DifficultyThree", file("saved-difficulty-three.dx"),
                    [] {
                      EXPECT_EQ(vesko::table::getDifficulty(), 1u);
                      // Asks with the difficulty as the table reads it. A budget of zero would
                      // leave the computer players no time to think.
                      EXPECT_GT(vesko::AiPlayer::thinkingBudget(vesko::table::getDifficulty()).count(), 0);
                    },
                    true},
        BadFileCase{"BettingLevelEight", file("saved-betting-level-eight.dx"),
                    [] {
                      // A level outside the list reads as level 0, and the stake of 10000 follows
                      // from that level.
                      EXPECT_EQ(vesko::table::getBettingLevel(), 0u);
                      EXPECT_EQ(vesko::table::getStake(), 10000);
                    },
                    true},
        BadFileCase{"OpponentProfileTwenty", file("saved-opponent-profile-twenty.dx"),
                    [] {
                      EXPECT_EQ(vesko::table::getOpponentProfile(1), 1u);
                      EXPECT_EQ(vesko::table::getOpponentProfile(2), 2u);
                      EXPECT_EQ(vesko::table::getOpponentProfile(3), 3u) << "never written: its seat's profile";
                      // The profile is turned into a picture through the corrected value. Profile
                      // numbers start at zero and the picture names at one, so profile 1 is
                      // avatar-2.jpg.
                      EXPECT_EQ(vesko::get_sprite_frame_name_for_player(vesko::table::getOpponentProfile(1)),
                                "avatar-2.jpg");
                      EXPECT_EQ(vesko::table::getBalance(1), 5000);
                      EXPECT_EQ(vesko::table::getBalance(2), -1) << "no chips yet: the table seats a new opponent";
                    },
                    true},
        BadFileCase{"RewardTimesAtTheLimits", file("saved-reward-times-at-the-limits.dx"),
                    [] {
                      takeTheDailyReward();
                      // Taking a reward with extreme stored times must neither lower the balance
                      // below its default nor leave a claim time later than the start-up clock.
                      EXPECT_GE(uvo::get<setting::Balance>(setting::Seat(0)), 1000000);
                      EXPECT_LE(uvo::get<setting::LastDailyRewardTime>(), 1766000000);
                    },
                    true},
        // Times of the clock ahead of now (the start-up runs at 1766000000): a day's
        // slack holds (a clock set back a little), later reads as the default.
        BadFileCase{"ClaimTimeInTheFarFuture", json(R"({"28":"253402300000","30":"253402300000","31":"0","32":"1"})"),
                    [] {
                      EXPECT_TRUE(vesko::DailyRewardDialog::isRewardDueNow()) << "a forged claim blocks no reward";
                      takeTheDailyReward();
                      // The default 1000000 plus 50000 for day one. Both stored times were thrown
                      // out, so the claim and the streak start are written as now, 1766000000.
                      EXPECT_EQ(uvo::get<setting::Balance>(setting::Seat(0)), 1050000) << "a streak's first day";
                      EXPECT_EQ(uvo::get<setting::LastDailyRewardTime>(), 1766000000);
                      EXPECT_EQ(uvo::get<setting::DailyStreakStartTime>(), 1766000000);
                    },
                    false},
        BadFileCase{"ClaimTimeAnHourAhead", json(R"({"28":"1766003600","30":"1765900000","31":"0","32":"1"})"),
                    [] {
                      // 1766003600 is 3600 seconds ahead of the clock, inside the day of slack.
                      // The claim therefore counts and no reward is due, but its time is read as
                      // now.
                      EXPECT_FALSE(vesko::DailyRewardDialog::isRewardDueNow());
                      EXPECT_EQ(uvo::get<setting::LastDailyRewardTime>(), 1766000000) << "moved back to now";
                    },
                    false},
        BadFileCase{"VersionTimeInTheFarFuture", json(R"({"14":"253402300000"})"),
                    [] { EXPECT_EQ(uvo::get<setting::VersionFirstSeenTime>(), 1766000000) << "now, not 9999"; }, false},
        BadFileCase{"MemberNested2000", file("saved-member-nested-2000.dx"),
                    [] { EXPECT_EQ(uvo::get<setting::AvatarIndex>(), 1u) << "the members before it are kept"; }, true},
        BadFileCase{"MemberNested100000",
                    json(R"({"0":"2","5":)" + std::string(100000, '[') + std::string(100000, ']') + "}"),
                    [] { EXPECT_EQ(uvo::get<setting::AvatarIndex>(), 2u); }, true},
        BadFileCase{"RandomBytes", file("saved-random-bytes.dx"), readsTheDefaults, true},
        BadFileCase{"CutShortByOne", file("saved-cut-short-by-one.dx"),
                    [] { EXPECT_EQ(uvo::get<setting::LaunchCount>(), 2u) << "every member is salvaged"; }, true},
        BadFileCase{"CutInHalf", file("saved-cut-in-half.dx"),
                    [] { EXPECT_EQ(uvo::get<setting::AvatarIndex>(), 1u) << "the first members are salvaged"; }, true},
        BadFileCase{"ZeroBytes", file("saved-zero-bytes.dx"), readsTheDefaults, true},
        BadFileCase{"OneGigabyte",
                    [](const std::string& folder) {
                      // The file has to exist before it can be resized. Growing it to 2^30 bytes
                      // fills it with zeros without the test having to write them, so the row
                      // stays quick.
                      std::ofstream(folder + vesko::SaveFile::kFileName).close();
                      fs::resize_file(folder + vesko::SaveFile::kFileName, std::uintmax_t(1) << 30);
                    },
                    readsTheDefaults, true},
        BadFileCase{"BalanceNearTheLimit",
                    [](const std::string& folder) {
                      // Leaves room for just 10 more chips, so the reward taken below would
                      // overflow a plain addition.
                      const std::string amount = std::to_string(kMax - 10);
                      // A balance is stored as the amount, an underscore and its check hash. With
                      // a matching hash the entry is accepted, and the row tests the limit and not
                      // a rejected value.
                      json(R"({"11___0":")" + amount + "_" + vesko::checkHash(amount) + R"("})")(folder);
                    },
                    [] {
                      EXPECT_EQ(uvo::get<setting::Balance>(setting::Seat(0)), kMax - 10);
                      takeTheDailyReward();
                      EXPECT_EQ(uvo::get<setting::Balance>(setting::Seat(0)), kMax) << "held at the limit";
                      EXPECT_EQ(vesko::table::addToBalance(0, 1000), kMax);
                      // From the held maximum, subtracting kMax lands exactly on 0, which shows
                      // the capped value was really stored.
                      EXPECT_EQ(vesko::table::addToBalance(0, -kMax), 0);
                    },
                    false},
        BadFileCase{"OpponentBalanceMissing", json(R"({"16___1":"4"})"),
                    [] { EXPECT_EQ(vesko::table::getBalance(1), -1); }, false},
        BadFileCase{"FolderInItsPlace",
                    [](const std::string& folder) { fs::create_directory(folder + vesko::SaveFile::kFileName); },
                    readsTheDefaults, true},
        BadFileCase{"LinkToAnotherFile",
                    [](const std::string& folder) {
                      // The link's target is a well-formed file with avatar 3. Were the link
                      // followed, the avatar would read 3 and not the default 0.
                      std::ofstream(folder + "elsewhere") << vesko_test::encipher(R"({"0":"3"})");
                      fs::create_symlink(folder + "elsewhere", folder + vesko::SaveFile::kFileName);
                    },
                    readsTheDefaults, true}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
