/*
 * Exercises the settings store through uvo::get and uvo::set, with the fixture's Preferences
 * answering from an enciphered JSON file in a temporary folder. Tests of bad input write the file
 * first and then call restart(), which makes a new Preferences take up those bytes; tests of
 * persistence set values, restart and read them again. Captured log lines and the file's
 * deciphered text show what was reported and what reached the disk. Parameterized tables cover
 * defaults, damaged files, forged values and failing write steps, and the last test checks the
 * salt shuffle behind the check hash by itself.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include "Classes/components/CheckHash.h"
#include "Classes/components/StateTraits.h"
#include "engine/vesko/StateBuilder.h"
#include "platform/base/Log.h"
#include "tests/app/PreferencesFixture.h"
#include "uvo/data/SettingKeys.h"

namespace {

namespace setting = uvo::setting;
using engine::vesko::State;
using platform::AtomicWriteStep;
using vesko_test::PreferencesFixture;

class PreferencesTest : public PreferencesFixture {};

// What a fresh installation reads, as text, for one setting.
struct DefaultCase {
  const char* name;
  // A callable instead of a value, because the table is built before any fixture has registered a
  // Preferences; the setting is read when the test body runs.
  std::function<std::string()> read;
  std::string expected;
};

class FreshInstallation : public PreferencesFixture, public testing::WithParamInterface<DefaultCase> {};

TEST_P(FreshInstallation, ReadsTheDefault) {
  EXPECT_EQ(GetParam().read(), GetParam().expected);
  EXPECT_FALSE(std::filesystem::exists(filePath()));  // reading never creates the file
}

// Turns a typed read into text with the setting's own store function, so numbers, flags, enums and
// floats fit one table: a duration of 0.2 compares as "0.200000". The arguments, such as a seat,
// are captured by copy because the callable outlives this call.
template <class Info, class... Args>
std::function<std::string()> textOf(Args... args) {
  return [=] { return Info::Traits::store(uvo::get<Info>(args...)); };
}

// Goes below the typed layer to tell two results apart: an id that is answered with empty text
// gives "", while a refused id gives "<unanswered>". The cases for 27 and 29 rely on that
// difference.
std::function<std::string()> rawTextOf(std::uint64_t id) {
  return [id] {
    std::string text = "<unanswered>";
    return uvo::detail::get0(id, "", text) ? text : std::string("<unanswered>");
  };
}

// Some defaults depend on more than the setting: the balance is 1000000 for seat 0 but -1 for seat
// 3, the profile of seat 2 is 2, and the first-seen time is the fixture's clock, 1700000000.
INSTANTIATE_TEST_SUITE_P(
    Preferences, FreshInstallation,
    testing::Values(DefaultCase{"Avatar", textOf<setting::AvatarIndex>(), "0"},
                    DefaultCase{"SoundOn", textOf<setting::SoundEnabled>(), "1"},
                    DefaultCase{"MusicOff", textOf<setting::MusicEnabled>(), "0"},
                    DefaultCase{"Difficulty", textOf<setting::Difficulty>(), "1"},
                    DefaultCase{"Language", textOf<setting::CurrentLanguage>(), "0"},
                    DefaultCase{"DebugOff", textOf<setting::DebugMode>(), "0"},
                    DefaultCase{"UserBalance", textOf<setting::Balance>(setting::Seat(0)), "1000000"},
                    DefaultCase{"LastVersionEmpty", textOf<setting::LastVersionCode>(), ""},
                    DefaultCase{"VersionSeenNow", textOf<setting::VersionFirstSeenTime>(), "1700000000"},
                    DefaultCase{"AppRate", textOf<setting::AppRateAnswer>(), "1"},
                    DefaultCase{"ProfileOfTheSeat", textOf<setting::OpponentProfile>(setting::Seat(2)), "2"},
                    DefaultCase{"OpponentWithoutChips", textOf<setting::Balance>(setting::Seat(3)), "-1"},
                    DefaultCase{"DrawDuration", textOf<setting::CardDrawDuration>(), "0.200000"},
                    DefaultCase{"DailyClaimLongAgo", textOf<setting::LastDailyRewardTime>(), "0"},
                    DefaultCase{"FirstRewardPending", textOf<setting::FirstDailyRewardPending>(), "1"},
                    DefaultCase{"PromptPending", textOf<setting::DailyRewardPromptPending>(), "1"},
                    DefaultCase{"OddMarkerOff", textOf<setting::ShowOddCardMarker>(), "0"},
                    DefaultCase{"FairOpponentsOff", textOf<setting::FairOpponents>(), "0"},
                    DefaultCase{"NoGameSettledYet", rawTextOf(27), ""},
                    DefaultCase{"Refused29", rawTextOf(29), "<unanswered>"},
                    DefaultCase{"RefusedAboveLast", rawTextOf(setting::kLastId + 1), "<unanswered>"}),
    [](const auto& info) { return std::string(info.param.name); });

// Pins down two ways to ask for a missing game: uvo::get throws, while loadSavedGame turns the
// same condition into an empty optional and a log line with the same text.
TEST_F(PreferencesTest, AFreshInstallationHasNoSavedGame) {
  try {
    uvo::get<setting::SavedGame>();
    FAIL() << "expected a throw";
  } catch (const std::runtime_error& error) {
    EXPECT_STREQ(error.what(), "could not find the last saved game!");
  }
  platform::LogCapture log;
  EXPECT_FALSE(preferences_->loadSavedGame().has_value());
  EXPECT_TRUE(log.contains("could not find the last saved game!"));
}

TEST_F(PreferencesTest, TheUserBalanceCarriesACheckHash) {
  uvo::set<setting::Balance>(500, setting::Seat(0));
  // The member name is the setting's id, three underscores and the seat, so seat 0 of setting 11
  // is "11___0". Settings without a seat use the bare id.
  const auto stored = nlohmann::json::parse(fileText()).at("11___0").get<std::string>();
  // Three digits of "500", one underscore and a 40-character hash make 44 characters.
  ASSERT_EQ(stored.size(), 3 + 1 + 40u);
  EXPECT_EQ(stored.substr(0, 4), "500_");
  EXPECT_EQ(stored.substr(4), vesko::checkHash("500"));
  EXPECT_EQ(uvo::get<setting::Balance>(setting::Seat(0)), 500);

  // The hash holds across a restart; an edited amount or digit does not.
  restart();
  EXPECT_EQ(uvo::get<setting::Balance>(setting::Seat(0)), 500);
  // Four edits that must each be refused: a new amount with the old hash, the right amount with
  // its last hash character changed, an amount without a hash, and an empty value. substr(0, 43)
  // keeps all but the last of the 44 characters, and the choice between "0" and "1" ensures that
  // the replacement differs.
  for (const std::string& edited : {"900" + stored.substr(3), stored.substr(0, 43) + (stored.back() == '0' ? "1" : "0"),
                                    std::string("900"), std::string("")}) {
    writeJson(nlohmann::json{{"11___0", edited}}.dump());
    restart();
    EXPECT_EQ(uvo::get<setting::Balance>(setting::Seat(0)), vesko::kUntrustedBalance) << edited;
  }
}

TEST_F(PreferencesTest, OtherSeatsAndSettingsAreKeptPlainInSortedCompactJson) {
  uvo::set<setting::Balance>(-5, setting::Seat(2));
  uvo::set<setting::Difficulty>(2);
  uvo::set<setting::LastVersionCode>("1.4");
  // Members are sorted as text, not as numbers, so "11___2" and "12" come before "6". The balance
  // of seat 2 is stored without a hash, unlike that of seat 0.
  EXPECT_EQ(fileText(), R"({"11___2":"-5","12":"1.4","6":"2"})");
  EXPECT_EQ(uvo::get<setting::Balance>(setting::Seat(2)), -5);
}

TEST_F(PreferencesTest, MemorySettingsNeverReachTheFile) {
  uvo::set<setting::CardDrawDuration>(0.2f);
  uvo::set<setting::DebugMode>(true);
  EXPECT_FALSE(std::filesystem::exists(filePath()));
  EXPECT_FLOAT_EQ(uvo::get<setting::CardDrawDuration>(), 0.2f);
  EXPECT_TRUE(uvo::get<setting::DebugMode>());
  restart();
  EXPECT_FLOAT_EQ(uvo::get<setting::CardDrawDuration>(), 0.2f) << "a new run starts from the table's default";
  // The flag was true before the restart, so reading false shows that it lived in the old
  // Preferences object and nowhere on disk.
  EXPECT_FALSE(uvo::get<setting::DebugMode>());
}

TEST_F(PreferencesTest, WritesOfUnusedIdsAreIgnored) {
  uvo::detail::set0(29, "", "x");
  uvo::detail::set0(setting::kLastId + 1, "", "x");
  EXPECT_FALSE(std::filesystem::exists(filePath()));
}

TEST_F(PreferencesTest, SettingsSurviveARestart) {
  uvo::set<setting::AvatarIndex>(3);
  uvo::set<setting::SoundEnabled>(false);
  uvo::set<setting::CurrentLanguage>(uvo::Language::English);
  uvo::set<setting::LaunchCount>(41);
  // Larger than 32 bits can hold, so a narrowing anywhere on the way to the file and back would
  // change it.
  uvo::set<setting::Balance>(123456789012LL, setting::Seat(0));
  uvo::set<setting::Balance>(77, setting::Seat(3));
  uvo::set<setting::LastDailyRewardTime>(1699999999LL);
  uvo::set<setting::FairOpponents>(true);
  const State state = engine::vesko::StateBuilder(7).build();
  uvo::set<setting::SavedGame>(state);

  restart();
  EXPECT_EQ(uvo::get<setting::AvatarIndex>(), 3u);
  EXPECT_FALSE(uvo::get<setting::SoundEnabled>());
  EXPECT_EQ(uvo::get<setting::CurrentLanguage>(), uvo::Language::English);
  EXPECT_EQ(uvo::get<setting::LaunchCount>(), 41u);
  EXPECT_EQ(uvo::get<setting::Balance>(setting::Seat(0)), 123456789012LL);
  EXPECT_EQ(uvo::get<setting::Balance>(setting::Seat(3)), 77);
  EXPECT_EQ(uvo::get<setting::LastDailyRewardTime>(), 1699999999LL);
  EXPECT_TRUE(uvo::get<setting::FairOpponents>());
  // The saved game is read both ways, through the typed store and through loadSavedGame, and both
  // must equal the state that was set.
  EXPECT_TRUE(uvo::get<setting::SavedGame>() == state);
  const auto loaded = preferences_->loadSavedGame();
  ASSERT_TRUE(loaded.has_value());
  EXPECT_TRUE(*loaded == state);
}

TEST_F(PreferencesTest, TextThatIsNotUtf8IsStoredWithoutBreakingTheFile) {
  // By default nlohmann::json throws when it dumps bytes that aren't UTF-8, which would also block
  // the later avatar write. The test asks that the avatar survives and that the text is not empty;
  // it leaves open what the two odd bytes become.
  uvo::set<setting::LastVersionCode>(std::string("v\xff\xfe", 3));
  uvo::set<setting::AvatarIndex>(2);
  restart();
  EXPECT_EQ(uvo::get<setting::AvatarIndex>(), 2u);
  EXPECT_FALSE(uvo::get<setting::LastVersionCode>().empty());
}

// A saved-game value as it may be found in the file.
struct SavedGameCase {
  const char* name;
  // Receives the JSON of a valid state and returns the text to store, so a case can alter a real
  // record or ignore it and supply its own.
  std::function<std::string(const std::string& stateJson)> stored;  // the member "25"
  const char* reason;  // logged by loadSavedGame
};

class DamagedSavedGame : public PreferencesFixture, public testing::WithParamInterface<SavedGameCase> {};

TEST_P(DamagedSavedGame, IsNothingWithItsReasonAndNeverACrash) {
  const std::string stateJson = uvo::DataTraits<State>::store(engine::vesko::StateBuilder(3).build());
  writeJson(nlohmann::json{{"25", GetParam().stored(stateJson)}}.dump());
  restart();
  platform::LogCapture log;
  EXPECT_FALSE(preferences_->loadSavedGame().has_value());
  EXPECT_TRUE(log.contains(GetParam().reason)) << testing::PrintToString(log.messages());
  EXPECT_ANY_THROW(uvo::get<setting::SavedGame>());  // the store itself still reports it
}

// Builds the accepted form: the text, the marker, then the hash of the text alone. Cases that use
// it unaltered pass the hash check and so reach the checks behind it.
std::string withHash(const std::string& text) { return text + vesko::kSavedGameHashMarker + vesko::checkHash(text); }

// The cases follow the checks in depth: the marker is missing, the hash differs, the text isn't an
// object of strings, and finally the rules refuse a well-formed record. {"a":1} fails the third
// check because its value is a number, not a string.
INSTANTIATE_TEST_SUITE_P(
    Preferences, DamagedSavedGame,
    testing::Values(
        SavedGameCase{"NoMarker", [](const std::string& json) { return json; },
                      "could not find the corresponding hash!"},
        SavedGameCase{"AlteredHash",
                      [](const std::string& json) { return json + vesko::kSavedGameHashMarker + std::string(40, 'a'); },
                      "check hash does not match"},
        SavedGameCase{"EditedState",
                      [](const std::string& json) {
                        std::string stored = withHash(json);
                        // Changes one character of the JSON after the hash was computed. Index 2
                        // lies in the record and not in the hash, and swapping between x and y
                        // guarantees a real change.
                        stored[2] = stored[2] == 'x' ? 'y' : 'x';
                        return stored;
                      },
                      "check hash does not match"},
        SavedGameCase{"NotJson", [](const std::string&) { return withHash("{not json"); }, "it is not a record"},
        SavedGameCase{"NotStrings", [](const std::string&) { return withHash(R"({"a":1})"); }, "it is not a record"},
        SavedGameCase{"RefusedRecord", [](const std::string&) { return withHash(R"({"deck_size":"999"})"); },
                      "the rules refuse its record"}),
    [](const auto& info) { return std::string(info.param.name); });

// A damaged file: it is moved aside to a dated copy before anything overwrites it, what
// still holds is kept, and the rest reads its defaults.
struct DamagedFileCase {
  const char* name;
  std::function<std::string(const std::string& goodCipher)> raw;
  int keptAvatar;  // what avatar reads after the damage (3 when salvaged, 0 the default)
  bool keptBalance;
  // Defaults to 1, which is also what a fresh installation reads, so rows that lose this member
  // can leave the field out.
  int keptDifficulty = 1;  // 2 when salvaged
};

class DamagedFile : public PreferencesFixture, public testing::WithParamInterface<DamagedFileCase> {};

// Sorted keys: the avatar and the hashed balance come first, the difficulty last.
std::string goodJson() {
  // The order decides what a cut destroys, since members are salvaged from the front. The text is
  // 73 characters long: 9 up to and including the comma after the avatar, 55 for the balance
  // member, and 9 for the rest.
  return nlohmann::json{{"0", "3"}, {"11___0", "500_" + vesko::checkHash("500")}, {"6", "2"}}.dump();
}

TEST_P(DamagedFile, IsKeptAsideSalvagedAndReplacedByTheNextWrite) {
  const std::string raw = GetParam().raw(platform::FileLayer::getInstance().encryptSaveText(goodJson()));
  writeFileText(raw);
  // The capture has to start before restart(), because the damage may be reported as soon as the
  // new Preferences meets the file.
  platform::LogCapture log;
  restart();
  EXPECT_EQ(uvo::get<setting::AvatarIndex>(), static_cast<std::uint64_t>(GetParam().keptAvatar));
  EXPECT_EQ(uvo::get<setting::Balance>(setting::Seat(0)), GetParam().keptBalance ? 500 : vesko::kUntrustedBalance);
  EXPECT_EQ(uvo::get<setting::Difficulty>(), static_cast<std::uint64_t>(GetParam().keptDifficulty));
  EXPECT_THROW(uvo::get<setting::SavedGame>(), std::runtime_error);
  EXPECT_GE(log.count(platform::LogPriority::Error), 1u) << "never silently";

  // The copy holds the damaged bytes, whole.
  const std::string aside = preferences_->keptAside();
  ASSERT_FALSE(aside.empty());
  // The stamp comes from the fixture's clock: 1700000000 seconds in UTC is written as
  // 20231114-221320. A fixed clock is what makes the name predictable.
  EXPECT_EQ(aside, filePath() + ".damaged-20231114-221320");
  EXPECT_EQ(platform::FileLayer::getInstance().getStringFromFile(aside), raw);

  // Any later write replaces the damaged file. It holds the salvaged members plus the new one; a
  // lost member stays absent and is not filled in with its default, which the two contains checks
  // confirm.
  uvo::set<setting::LaunchCount>(1);
  const auto written = nlohmann::json::parse(fileText());
  EXPECT_EQ(written.value("8", ""), "1");
  EXPECT_EQ(written.contains("0"), GetParam().keptAvatar == 3);
  EXPECT_EQ(written.contains("6"), GetParam().keptDifficulty == 2);
}

// Two hex digits stand for one byte. Dropping one digit costs the closing brace and no member.
// Half of the text, about 36 of 73 bytes, ends inside the balance's hash, so the avatar alone
// survives. Dropping 2 * 9 digits removes exactly ,"6":"2"} and keeps the balance. Where the text
// can't be deciphered, or isn't an object at its top level, nothing is salvaged.
INSTANTIATE_TEST_SUITE_P(
    Preferences, DamagedFile,
    testing::Values(
        DamagedFileCase{"CutShortByOne", [](const std::string& good) { return good.substr(0, good.size() - 1); }, 3,
                        true, 2},
        DamagedFileCase{"CutInHalf", [](const std::string& good) { return good.substr(0, good.size() / 2); }, 3, false},
        DamagedFileCase{"CutAfterTheBalance",
                        [](const std::string& good) { return good.substr(0, good.size() - 2 * 9); }, 3, true},
        DamagedFileCase{"NotHex", [](const std::string& good) { return "zz" + good; }, 0, false},
        DamagedFileCase{"RandomBytes", [](const std::string&) { return std::string("\x93\x01\xfe\x7f garbage", 12); },
                        0, false},
        DamagedFileCase{"PlainJson", [](const std::string&) { return std::string(R"({"0":"3"})"); }, 0, false},
        DamagedFileCase{
            "HandEditedArray",
            [](const std::string&) { return platform::FileLayer::getInstance().encryptSaveText(R"(["0","3"])"); }, 0,
            false},
        DamagedFileCase{"DeepMember",
                        [](const std::string&) {
                          // Nests 100000 arrays under "5", well-formed but far too deep to be
                          // followed by ordinary recursion. The two members in front of it must
                          // still be kept.
                          return platform::FileLayer::getInstance().encryptSaveText(
                              R"({"0":"3","11___0":"500_)" + vesko::checkHash("500") + R"(","5":)" +
                              std::string(100000, '[') + std::string(100000, ']') + "}");
                        },
                        3, true},
        DamagedFileCase{"Empty", [](const std::string&) { return std::string(); }, 0, false}),
    [](const auto& info) { return std::string(info.param.name); });

// Values that parse as JSON but are not what a setting takes: each reads its default, is
// logged with its key, and the file is kept aside once before the next write replaces it.
struct ForgedValueCase {
  const char* name;
  const char* fullKey;
  std::string stored;
  std::function<std::string()> read;
  std::string expected;
};

class ForgedValue : public PreferencesFixture, public testing::WithParamInterface<ForgedValueCase> {};

TEST_P(ForgedValue, ReadsTheDefaultAndIsLoggedWithItsKey) {
  // Puts a valid avatar next to the forged member, to show that one bad value doesn't cost its
  // neighbours.
  writeJson(nlohmann::json{{"0", "2"}, {GetParam().fullKey, GetParam().stored}}.dump());
  platform::LogCapture log;
  restart();
  EXPECT_EQ(GetParam().read(), GetParam().expected);
  // The second read must give the default again without adding a log line; the count below expects
  // exactly one.
  EXPECT_EQ(GetParam().read(), GetParam().expected);
  std::size_t lines = 0;
  for (const auto& message : log.messages())
    if (message.find('"' + std::string(GetParam().fullKey) + '"') != std::string::npos) ++lines;
  EXPECT_EQ(lines, 1u) << testing::PrintToString(log.messages());
  EXPECT_EQ(uvo::get<setting::AvatarIndex>(), 2u) << "the members that hold are kept";
  EXPECT_FALSE(preferences_->keptAside().empty());
  uvo::set<setting::SoundEnabled>(false);
  const auto written = nlohmann::json::parse(fileText());
  // A member that was dropped reads as an empty string here, which differs from the forged text.
  // In the SoundEmpty case the forged text is itself empty, and there the SoundEnabled write just
  // above supplies the new value.
  EXPECT_NE(written.value(GetParam().fullKey, std::string()), GetParam().stored) << "replaced at the next write";
}

// Covers text that isn't a number, numbers outside the setting's range, and an empty value. A
// balance of "x" with a matching hash passes the hash check but still isn't an amount, so it reads
// the seat's default of 1000000. The first-seen time falls back to the clock and not to a
// constant.
INSTANTIATE_TEST_SUITE_P(
    Preferences, ForgedValue,
    testing::Values(
        ForgedValueCase{"LanguageFlippedToALetter", "7", "q", textOf<setting::CurrentLanguage>(), "0"},
        ForgedValueCase{"LaunchCount", "8", "q", textOf<setting::LaunchCount>(), "0"},
        ForgedValueCase{"VersionTimeReadsNow", "14", "q", textOf<setting::VersionFirstSeenTime>(), "1700000000"},
        ForgedValueCase{"DifficultyThree", "6", "3", textOf<setting::Difficulty>(), "1"},
        ForgedValueCase{"BettingLevelEight", "10", "8", textOf<setting::BettingLevel>(), "0"},
        ForgedValueCase{"ProfileTwenty", "16___2", "20", textOf<setting::OpponentProfile>(setting::Seat(2)), "2"},
        ForgedValueCase{"ClaimTimeBeforeEpoch", "28", "-9223372036854775808", textOf<setting::LastDailyRewardTime>(),
                        "0"},
        ForgedValueCase{"BalanceHashedButNotANumber", "11___0", "x_" + vesko::checkHash("x"),
                        textOf<setting::Balance>(setting::Seat(0)), "1000000"},
        ForgedValueCase{"SoundEmpty", "4", "", textOf<setting::SoundEnabled>(), "1"}),
    [](const auto& info) { return std::string(info.param.name); });

std::string stepName(AtomicWriteStep step) {
  // Indexed by the enum's numeric value, so the names must stay in the order of its enumerators
  // and a new step needs a name here too.
  static const char* const names[] = {"CreateTemporary", "Write", "Flush", "Rename"};
  return names[static_cast<int>(step)];
}

class FailingWriteStep : public PreferencesFixture, public testing::WithParamInterface<AtomicWriteStep> {};

TEST_P(FailingWriteStep, KeepsTheOldFileWholeLogsOnceAndGoesOn) {
  uvo::set<setting::AvatarIndex>(1);
  const std::string before = fileText();
  // The hook is asked at each step of a write, and returning true makes that step fail. The step
  // is copied into the lambda.
  preferences_->setWriteFault([failing = GetParam()](AtomicWriteStep step) { return step == failing; });

  platform::LogCapture log;
  uvo::set<setting::AvatarIndex>(2);
  uvo::set<setting::Difficulty>(0);
  EXPECT_EQ(fileText(), before);  // the old file, whole
  EXPECT_EQ(log.count(platform::LogPriority::Error), 1u);  // two failures, one line
  EXPECT_EQ(uvo::get<setting::AvatarIndex>(), 2u);  // the game goes on with the new values
  for (const auto& entry : std::filesystem::directory_iterator(folder_.path())) {
    // rfind with position 0 tests whether the name starts with the prefix, so a failed write may
    // not leave its temporary behind, whichever step failed.
    EXPECT_EQ(entry.path().filename().string().rfind(platform::kAtomicWriteTemporaryPrefix, 0), std::string::npos);
  }

  // An empty function removes the fault. The next write carries the complete set of values, so the
  // avatar and the difficulty that failed earlier reach the file together with the launch count.
  preferences_->setWriteFault({});
  uvo::set<setting::LaunchCount>(5);
  EXPECT_EQ(fileText(), R"({"0":"2","6":"0","8":"5"})");  // everything kept meanwhile lands
  preferences_->setWriteFault([failing = GetParam()](AtomicWriteStep step) { return step == failing; });
  uvo::set<setting::LaunchCount>(6);
  EXPECT_EQ(log.count(platform::LogPriority::Error), 2u);  // a new failure after a success is logged again
}

INSTANTIATE_TEST_SUITE_P(Preferences, FailingWriteStep,
                         testing::Values(AtomicWriteStep::CreateTemporary, AtomicWriteStep::Write,
                                         AtomicWriteStep::Flush, AtomicWriteStep::Rename),
                         [](const auto& info) { return stepName(info.param); });

TEST_F(PreferencesTest, AValueTheFileHoldsCostsNoWriteButAFailedOneIsRetried) {
  int writes = 0;
  bool failing = false;
  preferences_->setWriteFault([&](AtomicWriteStep step) {
    // Counts attempts, not successes, since creating the temporary is the first step of a write.
    // The trace is 1 for the avatar, 2 for the launch count with both repeats skipped, 3 for the
    // failed write and 4 for its retry.
    if (step == AtomicWriteStep::CreateTemporary) ++writes;
    return failing;
  });
  uvo::set<setting::AvatarIndex>(1);
  uvo::set<setting::AvatarIndex>(1);
  uvo::set<setting::LaunchCount>(3);
  uvo::set<setting::LaunchCount>(3);
  EXPECT_EQ(writes, 2);
  failing = true;
  uvo::set<setting::AvatarIndex>(2);
  failing = false;
  // The comparison that saves a write is made against what the file holds, not against memory.
  // Compared with memory, this call would be skipped and the value 2 would stay off the disk.
  uvo::set<setting::AvatarIndex>(2);  // the same value, but the file does not hold it yet
  EXPECT_EQ(writes, 4);
  EXPECT_EQ(fileText(), R"({"0":"2","8":"3"})");
}

TEST_F(PreferencesTest, TheFirstReadRemovesLeftoversButNotARunningWritersTemporary) {
  const std::string leftover = folder_.path() + platform::kAtomicWriteTemporaryPrefix + "vesko-save.dx-Ab12Cd";
  const std::string running = folder_.path() + platform::kAtomicWriteTemporaryPrefix + "vesko-save.dx-Ef34Gh";
  writeFileText("{}");
  std::ofstream(leftover) << "half";
  std::ofstream(running) << "being written";
  // Another writer holds its temporary's lock until its rename.
  const int held = ::open(running.c_str(), O_RDONLY | O_CLOEXEC);
  // flock belongs to the open file description, so a separate open of the same file conflicts with
  // it even within one process. That lets this test play the other writer without starting a
  // second process.
  ASSERT_EQ(::flock(held, LOCK_EX), 0);
  restart();
  // The read is needed before the checks below, as it is what sets off the removal of leftovers.
  EXPECT_EQ(uvo::get<setting::AvatarIndex>(), 0u);
  EXPECT_FALSE(std::filesystem::exists(leftover));
  EXPECT_TRUE(std::filesystem::exists(running)) << "its writer's rename must still find it";
  ::close(held);
}

TEST_F(PreferencesTest, AnUnwritableFolderStillPlays) {
  // Folders can't be created under /proc, not even by root, so the failure doesn't depend on who
  // runs the test.
  vesko::Preferences nowhere("/proc/no-such-folder/");
  platform::LogCapture log;
  // The fixture's Preferences has to go before the other one is initialized, so that the store's
  // calls reach the one without a folder.
  preferences_.reset();
  nowhere.initialize();
  uvo::set<setting::AvatarIndex>(2);
  uvo::set<setting::AvatarIndex>(3);
  EXPECT_EQ(uvo::get<setting::AvatarIndex>(), 3u);
  EXPECT_EQ(nowhere.saving(), vesko::Preferences::Saving::Failing);
  // Two sets fail but share one line, and the folder that couldn't be made accounts for the other.
  EXPECT_EQ(log.count(platform::LogPriority::Error), 2u) << "the folder once, the failed writes once";
}

TEST(CheckHash, TheSaltShuffleIsTheStandardOne) {
  // Seeded MT19937, for i < n - 1: swap(i, i + uniform(0, n - 1 - i)); the first salt first.
  std::string first = "abcdefghijklmnopqrstuvwxyz_";
  std::string second = "ABCDEFGHIJKLMNOPQRSTUVWXYZ_";
  std::string expectedFirst = first, expectedSecond = second;
  // One generator serves both salts, so the second shuffle continues where the first stopped.
  // Swapping the order of the salts, or seeding again between them, would give other results.
  std::mt19937 generator(12345);
  for (std::string* salt : {&expectedFirst, &expectedSecond}) {
    // Each salt has 27 characters, so i runs from 0 to 25: the first draw is from 0 to 26 and the
    // last from 0 to 1. A new distribution is made for each draw, so no state is carried over
    // except the generator's.
    for (std::size_t i = 0; i + 1 < salt->size(); ++i) {
      std::swap((*salt)[i],
                (*salt)[i + std::uniform_int_distribution<std::size_t>(0, salt->size() - 1 - i)(generator)]);
    }
  }
  vesko::shuffleSalts(first, second, 12345);
  EXPECT_EQ(first, expectedFirst);
  EXPECT_EQ(second, expectedSecond);
  // Shows that the shuffle really moved something; the two comparisons above would also hold if
  // neither side did any work.
  EXPECT_NE(first, "abcdefghijklmnopqrstuvwxyz_");
  EXPECT_EQ(vesko::checkHash("500").size(), 40u);
  EXPECT_NE(vesko::checkHash("500"), vesko::checkHash("501"));
}

}  // namespace
