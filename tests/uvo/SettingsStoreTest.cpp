/*
 * Checks the settings store from both ends: typed get, set and remove calls go in, and handlers
 * receive a numeric id, a key suffix and a text. A dispatch walks the registered handlers by
 * ascending priority; a write or remove goes on through the walk, while a read stops at the first
 * handler that answers. MapHandler journals its calls, so a test can compare the exact order. The
 * handler registry outlives a single test, so handlers must be gone when one ends. The later tests
 * need no handlers: they check the text conversions, the key format and the table of defaults and
 * admitted texts.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <limits>
#include <map>
#include <stdexcept>
#include <string>
#include <tuple>
#include <vector>

#include "platform/base/Log.h"
#include "uvo/data/SettingKeys.h"

namespace uvo {
namespace {

// A handler that keeps values in a map and journals every call it gets.
struct MapHandler {
  // The callbacks capture this, so the object must stay at the address where it was built. Inside
  // them the members are reached through this->, because the constructor's parameters hide name
  // and journal.
  MapHandler(int priority, std::string name, std::vector<std::string>* journal)
      : handler(priority), name(std::move(name)), journal(journal) {
    handler.setCallback(
        DataHandler::SaveCallback([this](std::uint64_t id, const std::string& key, const std::string& text) {
          // The full key is the id with the suffix directly behind it: id 11 with "___2" gives
          // "11___2", and an empty suffix leaves just "11".
          this->journal->push_back(this->name + ".save " + std::to_string(id) + key + "=" + text);
          values[std::to_string(id) + key] = text;
        }));
    handler.setCallback(DataHandler::LoadCallback([this](std::uint64_t id, const std::string& key, std::string& text) {
      this->journal->push_back(this->name + ".load " + std::to_string(id) + key);
      auto found = values.find(std::to_string(id) + key);
      // Returning false means "no answer here", which sends the read on to the next handler; text
      // is left untouched.
      if (found == values.end()) return false;
      text = found->second;
      return true;
    }));
    handler.setCallback(DataHandler::RemoveCallback([this](std::uint64_t id, const std::string& key) {
      this->journal->push_back(this->name + ".remove " + std::to_string(id) + key);
      // Erasing a key that is absent does nothing, so a remove is fine on an empty map.
      values.erase(std::to_string(id) + key);
    }));
  }
  DataHandler handler;
  std::string name;
  // Borrowed, not owned: it points at the fixture's journal, which outlives the handlers a test
  // body creates.
  std::vector<std::string>* journal;
  // Tests also write and erase here directly, which plants or drops a stored text without a
  // dispatch or a journal line.
  std::map<std::string, std::string> values;
};

class SettingsStoreTest : public ::testing::Test {
 protected:
  // Runs after the test body's locals are destroyed, so a count of zero proves that each handler
  // took itself off the registry. One left behind would be called by the tests that follow.
  void TearDown() override { EXPECT_EQ(detail::handlerCount(), 0u); }
  std::vector<std::string> journal;
};

TEST_F(SettingsStoreTest, WriteReachesEveryHandlerInPriorityOrderWithSeatKey) {
  // Registered first but with the lowest priority, so only sorting by priority can put it last in
  // the journal.
  MapHandler listener(DataHandler::LowestPriority, "listener", &journal);
  MapHandler persistent(0, "persistent", &journal);
  MapHandler middle(5, "middle", &journal);
  // The value comes first and the key argument after it: balance -5 for seat 2, stored under
  // "11___2".
  set<setting::Balance>(-5, 2u);
  EXPECT_EQ(journal, (std::vector<std::string>{"persistent.save 11___2=-5", "middle.save 11___2=-5",
                                               "listener.save 11___2=-5"}));
  EXPECT_EQ(get<setting::Balance>(2u), -5);
}

TEST_F(SettingsStoreTest, EqualPrioritiesRunInRegistrationOrderAndFirstAnswerWins) {
  MapHandler first(3, "first", &journal);
  MapHandler second(3, "second", &journal);
  MapHandler third(3, "third", &journal);
  // Planted texts that differ from the one about to be written, and from each other.
  second.values["6"] = "2";
  third.values["6"] = "0";
  set<setting::Difficulty>(1);  // every handler stores
  EXPECT_EQ(journal, (std::vector<std::string>{"first.save 6=1", "second.save 6=1", "third.save 6=1"}));
  // With its entry gone, first answers false and the read moves on. second now holds "2" while
  // third still holds "1" from the write, so the result tells which of them answered.
  first.values.erase("6");
  second.values["6"] = "2";
  journal.clear();
  EXPECT_EQ(get<setting::Difficulty>(), 2u);
  // third is missing from the journal: the walk ended at the first answer.
  EXPECT_EQ(journal, (std::vector<std::string>{"first.load 6", "second.load 6"}));
}

TEST_F(SettingsStoreTest, SetPriorityMovesTheHandlerToTheEndOfItsNewPriority) {
  MapHandler a(1, "a", &journal);
  MapHandler b(2, "b", &journal);
  MapHandler c(2, "c", &journal);
  // The move files the handler anew behind b and c, which already had priority 2. Had it kept its
  // old place, it would still run before them.
  a.handler.setPriority(2);
  set<setting::SoundEnabled>(true);
  EXPECT_EQ(journal, (std::vector<std::string>{"b.save 4=1", "c.save 4=1", "a.save 4=1"}));
}

TEST_F(SettingsStoreTest, DestroyedHandlerIsNoLongerAsked) {
  MapHandler kept(0, "kept", &journal);
  { MapHandler gone(0, "gone", &journal); }
  // Both handlers had the same priority, so only the end of gone's scope keeps it out of this
  // walk.
  remove<setting::AvatarIndex>();
  EXPECT_EQ(journal, (std::vector<std::string>{"kept.remove 0"}));
}

TEST_F(SettingsStoreTest, UnansweredReadsGiveTheTableDefault) {
  MapHandler empty(0, "empty", &journal);
  EXPECT_TRUE(get<setting::SoundEnabled>());
  EXPECT_EQ(get<setting::Difficulty>(), 1u);
  EXPECT_FLOAT_EQ(get<setting::CardDrawDuration>(), 0.2f);
  // The default of a balance depends on the seat in the key: seat 0 starts with 1000000, seat 2
  // with -1.
  EXPECT_EQ(get<setting::Balance>(0u), 1000000);
  EXPECT_EQ(get<setting::Balance>(2u), -1) << "an opponent's seat without chips has no opponent yet";
  EXPECT_EQ(get<setting::OpponentProfile>(3u), 3u) << "opponents start with the profile of their seat";
  EXPECT_EQ(get<setting::LastVersionCode>(), "");
  EXPECT_TRUE(empty.values.empty()) << "an unanswered read writes nothing";
}

// A stored text the table refuses: one row per way to be wrong.
struct RefusedCase {
  const char* name;
  // The id plus any seat suffix, in the form MapHandler uses for its map.
  std::string fullKey;
  std::string stored;
  // Held as a function returning text, so settings of different value types fit in one table.
  std::function<std::string()> read;  // the typed read, as text
  std::string expected;  // the row's default
};

// Packs a typed read for later: the arguments are copied into the lambda and get runs only when
// the test calls it, since the rows are built before the test has registered its handlers. The
// result goes back through the setting's own traits, so a float default of 0.2 compares as
// "0.200000".
template <class Info, class... Args>
std::function<std::string()> textOf(Args... args) {
  return [=] { return Info::Traits::store(get<Info>(args...)); };
}

class RefusedText : public SettingsStoreTest, public testing::WithParamInterface<RefusedCase> {};

TEST_P(RefusedText, ReadsTheDefaultIsLoggedOnceAndIsRemoved) {
  MapHandler store(0, "store", &journal);
  // Holds no values; it is there to witness that the removal is dispatched to other handlers too.
  MapHandler listener(DataHandler::LowestPriority, "listener", &journal);
  store.values[GetParam().fullKey] = GetParam().stored;
  platform::LogCapture log;
  // Counts the log lines about this row's key. The blank after the key matters: without it a
  // search for key "1" would also count lines about "11" or "12".
  const auto linesNamingTheKey = [&] {
    std::size_t lines = 0;
    for (const auto& message : log.messages())
      if (message.find("setting " + GetParam().fullKey + " ") != std::string::npos) ++lines;
    return lines;
  };
  EXPECT_EQ(GetParam().read(), GetParam().expected);
  EXPECT_EQ(store.values.count(GetParam().fullKey), 0u) << "removed, so the handler answers its default";
  // Either 0 or 1: rows such as the two for key "7" share a key, so when both run in one process
  // the later one finds it already logged.
  const std::size_t first = linesNamingTheKey();
  store.values[GetParam().fullKey] = GetParam().stored;  // the same text again, as another file would hold
  EXPECT_EQ(GetParam().read(), GetParam().expected);
  // Once per key and process (an earlier row may have logged this key already).
  EXPECT_LE(first, 1u);
  // The second refusal adds no log line, yet the count below shows that the text was removed both
  // times.
  EXPECT_EQ(linesNamingTheKey(), first);
  EXPECT_EQ(std::count(journal.begin(), journal.end(), "listener.remove " + GetParam().fullKey), 2);
}

// Each row plants one bad text and names the default expected in its place. Several sit just past
// a limit: 9223372036854775808 is one more than a signed 64-bit number holds, and difficulty 3 is
// one above the highest admitted. The last argument turns the row's name into the test's name, so
// names must be unique and made of letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Store, RefusedText,
    testing::Values(
        RefusedCase{"AvatarNotANumber", "0", "q", textOf<setting::AvatarIndex>(), "0"},
        RefusedCase{"AvatarOutOfRange", "0", "4", textOf<setting::AvatarIndex>(), "0"},
        RefusedCase{"BoolWord", "4", "true", textOf<setting::SoundEnabled>(), "1"},
        RefusedCase{"DifficultyAboveTwo", "6", "3", textOf<setting::Difficulty>(), "1"},
        RefusedCase{"LanguageTrailing", "7", "1x", textOf<setting::CurrentLanguage>(), "0"},
        RefusedCase{"LanguageUnknown", "7", "2", textOf<setting::CurrentLanguage>(), "0"},
        RefusedCase{"LaunchCountNegative", "8", "-1", textOf<setting::LaunchCount>(), "0"},
        RefusedCase{"LaunchCountBlank", "8", " 7", textOf<setting::LaunchCount>(), "0"},
        RefusedCase{"BettingLevelAboveSeven", "10", "8", textOf<setting::BettingLevel>(), "0"},
        RefusedCase{"OpponentBalanceBeyondInt64", "11___2", "9223372036854775808", textOf<setting::Balance>(2u), "-1"},
        RefusedCase{"RateAnswerNotANumber", "15", "q", textOf<setting::AppRateAnswer>(), "1"},
        RefusedCase{"ProfileTwenty", "16___1", "20", textOf<setting::OpponentProfile>(1u), "1"},
        RefusedCase{"DurationNaN", "17", "nan", textOf<setting::CardDrawDuration>(), "0.200000"},
        RefusedCase{"DurationHuge", "18", "1e300", textOf<setting::FlyingCollectionDuration>(), "0.250000"},
        RefusedCase{"VersionCodeTooLong", "12", std::string(65, 'v'), textOf<setting::LastVersionCode>(), ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SettingsStoreTest, TypedRoundTripsThroughTheStore) {
  MapHandler store(0, "store", &journal);
  set<setting::CurrentLanguage>(Language::English);
  set<setting::AppRateAnswer>(AppRate::Declined);
  set<setting::GatheringDuration>(0.3f);
  set<setting::LastDailyRewardTime>(1766000000LL);
  set<setting::LastVersionCode>(std::string("1.2.3"));
  // Profile 7 for seat 3, not the other way round; the stored key "16___3" below confirms the
  // order.
  set<setting::OpponentProfile>(7, 3u);
  set<setting::FairOpponents>(true);
  EXPECT_EQ(store.values["7"], "1");
  // Floats are written with six decimals, so the read below is compared with a float tolerance.
  EXPECT_EQ(store.values["20"], "0.300000");
  EXPECT_EQ(store.values["16___3"], "7");
  EXPECT_EQ(store.values["34"], "1");
  EXPECT_EQ(get<setting::CurrentLanguage>(), Language::English);
  EXPECT_EQ(get<setting::AppRateAnswer>(), AppRate::Declined);
  EXPECT_FLOAT_EQ(get<setting::GatheringDuration>(), 0.3f);
  EXPECT_EQ(get<setting::LastDailyRewardTime>(), 1766000000LL);
  EXPECT_EQ(get<setting::LastVersionCode>(), "1.2.3");
  EXPECT_EQ(get<setting::OpponentProfile>(3u), 7u);
  EXPECT_TRUE(get<setting::FairOpponents>());
}

// Misuse: registering from inside a dispatch, or twice. Each logs one assertion line and
// the walk still finishes over the handlers that were there.
TEST_F(SettingsStoreTest, RegistrationDuringDispatchIsAssertedAndHarmless) {
  platform::LogCapture log;
  MapHandler first(0, "first", &journal);
  // Both handlers are held by pointer so that the callback can create one and destroy the other in
  // the middle of a walk.
  std::unique_ptr<MapHandler> late;
  std::unique_ptr<MapHandler> doomed = std::make_unique<MapHandler>(1, "doomed", &journal);
  MapHandler last(2, "last", &journal);
  // Replaces the journaling save callback of first, which runs before the others. doomed, at
  // priority 1, would be next, so it disappears just before its turn.
  first.handler.setCallback(DataHandler::SaveCallback([&](std::uint64_t, const std::string&, const std::string&) {
    journal.push_back("first.save");
    late = std::make_unique<MapHandler>(0, "late", &journal);
    doomed.reset();
  }));
  set<setting::AvatarIndex>(3);
  EXPECT_EQ(log.count(platform::LogPriority::Error), 2u);  // one insert, one erase
  EXPECT_TRUE(log.contains("libraries/uvo-library/uvo/data/DataHandler.cpp function:"));
  // The late handler joined its priority's list at the end and may be asked in this
  // walk; the destroyed one is not.
  EXPECT_EQ(journal.front(), "first.save");
  // The walk still reaches the handler behind the destroyed one.
  EXPECT_EQ(journal.back(), "last.save 0=3");
  EXPECT_EQ(std::count(journal.begin(), journal.end(), "doomed.save 0=3"), 0);
  late.reset();
}

TEST_F(SettingsStoreTest, RegisteringTwiceIsAssertedAndKeepsOneEntry) {
  platform::LogCapture log;
  MapHandler one(0, "one", &journal);
  // The constructor has already registered this handler, so this is the second registration. The
  // single journal line below shows that it added no second entry.
  detail::insertHandler(&one.handler);
  EXPECT_EQ(log.count(platform::LogPriority::Error), 1u);
  set<setting::AvatarIndex>(1);
  EXPECT_EQ(journal, (std::vector<std::string>{"one.save 0=1"}));
}

TEST_F(SettingsStoreTest, ThrowingCallbackLowersTheDispatchCounter) {
  DataHandler thrower(0);
  thrower.setCallback(DataHandler::LoadCallback(
      [](std::uint64_t, const std::string&, std::string&) -> bool { throw std::runtime_error("disk gone"); }));
  std::string text;
  // Starts a load dispatch directly, without a typed setting; the handler's exception must come
  // out to the caller unchanged.
  EXPECT_THROW(detail::get0(1, "", text), std::runtime_error);
  // Were the counter left raised, this registration would be asserted.
  platform::LogCapture log;
  { DataHandler after(1); }
  // Covers both the registration and the removal of the short-lived handler, since either would
  // log an error during a dispatch.
  EXPECT_EQ(log.count(platform::LogPriority::Error), 0u);
}

struct TraitsCase {
  const char* name;
  std::function<void()> body;
};

// Callers name T explicitly, so a literal is converted to the type under test first. The two
// directions are checked apart, so two matching mistakes in store and load can't cancel out.
template <class T>
void expectRoundTrip(T value, const char* text) {
  EXPECT_EQ(DataTraits<T>::store(value), text);
  EXPECT_EQ(DataTraits<T>::load(text), value);
}

TEST(DataTraitsTest, StoreAndLoadEachKind) {
  expectRoundTrip<bool>(true, "1");
  expectRoundTrip<bool>(false, "0");
  expectRoundTrip<int>(-42, "-42");
  expectRoundTrip<std::int64_t>(std::numeric_limits<std::int64_t>::min(), "-9223372036854775808");
  expectRoundTrip<long long>(1766000000LL, "1766000000");
  expectRoundTrip<unsigned int>(4294967295u, "4294967295");
  expectRoundTrip<std::uint64_t>(18446744073709551615ull, "18446744073709551615");
  expectRoundTrip<float>(0.25f, "0.250000");
  expectRoundTrip<double>(-1.5, "-1.500000");
  expectRoundTrip<std::string>("a b", "a b");
  expectRoundTrip<Language>(Language::Vietnamese, "0");
}

TEST(DataTraitsTest, BadTextsThrowTheNamedErrors) {
  // The last column is the exact what() text. std::stoi alone would read "12abc" as 12, so
  // refusing the trailing letters is the work of load.
  const std::vector<std::tuple<const char*, std::function<void()>, std::string>> cases = {
      {"bool empty", [] { DataTraits<bool>::load(""); }, "DataTraits<bool>"},
      {"bool word", [] { DataTraits<bool>::load("true"); }, "DataTraits<bool>"},
      {"bool two", [] { DataTraits<bool>::load("2"); }, "DataTraits<bool>"},
      {"u32 2^32", [] { DataTraits<unsigned int>::load("4294967296"); }, "data_traits_unsigned_int"},
      {"int trailing", [] { DataTraits<int>::load("12abc"); }, "stoi"},
  };
  for (const auto& [name, body, message] : cases) {
    SCOPED_TRACE(name);
    try {
      body();
      // Reached only when body returns normally, so a text that is accepted by mistake fails the
      // test.
      ADD_FAILURE() << "no exception";
    } catch (const std::exception& error) {
      EXPECT_EQ(error.what(), message);
    }
  }
  // The exception type separates the two kinds of error: out_of_range for a number too large for
  // the type, invalid_argument for a text that is no number.
  EXPECT_THROW(DataTraits<unsigned int>::load("4294967296"), std::out_of_range);
  EXPECT_THROW(DataTraits<std::uint64_t>::load(""), std::invalid_argument);
  EXPECT_THROW(DataTraits<float>::load("x"), std::invalid_argument);
  EXPECT_THROW(DataTraits<int>::load("99999999999"), std::out_of_range);
}

TEST(DataFormatTest, KeysFromArguments) {
  // Each argument adds "___" and its text, so no arguments give an empty suffix and the full key
  // is the bare id.
  EXPECT_EQ(DataFormat<>::createKey(), "");
  EXPECT_EQ(DataFormat<std::uint64_t>::createKey(2), "___2");
  EXPECT_EQ(setting::Balance::Format::createKey(0), "___0");
  EXPECT_EQ((DataFormat<int, std::string>::createKey(-1, "x")), "___-1___x");
}

// One row of the key table: a setting's id and key arity beside the expected ones.
struct KeyRow {
  std::uint64_t id;
  std::uint64_t expected;
  std::size_t arguments;
  std::size_t expectedArguments;
};

// Copies a setting's compile-time constants into a plain struct, so that different setting types
// can share one array and one loop.
template <class Setting>
KeyRow keyRow(std::uint64_t expected, std::size_t expectedArguments) {
  return {Setting::id, expected, Setting::keyArgumentCount, expectedArguments};
}

// The key table: id, key arity and the value kind each setting is read as.
TEST(SettingKeysTest, IdsAndKeyArguments) {
  const KeyRow rows[] = {
      keyRow<setting::AvatarIndex>(0, 0),          keyRow<setting::SoundEnabled>(4, 0),
      keyRow<setting::CurrentLanguage>(7, 0),      keyRow<setting::Balance>(11, 1),
      keyRow<setting::LastVersionCode>(12, 0),     keyRow<setting::OpponentProfile>(16, 1),
      keyRow<setting::Duration24>(24, 0),          keyRow<setting::SavedGame>(25, 0),
      keyRow<setting::LastDailyRewardTime>(28, 0), keyRow<setting::DailyStreakStartTime>(30, 0),
      keyRow<setting::ShowOddCardMarker>(33, 0),   keyRow<setting::FairOpponents>(34, 0),
  };
  for (const KeyRow& row : rows) {
    EXPECT_EQ(row.id, row.expected);
    EXPECT_EQ(row.arguments, row.expectedArguments) << "id " << row.id;
  }
  // These are checked by the compiler: changing a setting's value type stops the build.
  static_assert(std::is_same_v<setting::Balance::ValueType, std::int64_t>);
  static_assert(std::is_same_v<setting::VersionFirstSeenTime::ValueType, long long>);
  static_assert(std::is_same_v<setting::CardDrawDuration::ValueType, float>);
  static_assert(std::is_same_v<setting::AppRateAnswer::ValueType, AppRate>);
  static_assert(std::is_same_v<setting::FairOpponents::ValueType, bool>);
}

// The table holds itself together: every default is a value its row admits, each id has
// one row per store key, and the numbers are strict (no blanks, signs or trailing text).
TEST(SettingTableTest, DefaultsHoldAndTextsAreStrict) {
  for (const SettingRow& row : kSettingTable) {
    SCOPED_TRACE(row.id);
    EXPECT_TRUE(settingTextHolds(row, settingDefaultText(row, "", 1700000000))) << row.meaning;
    EXPECT_TRUE(settingTextHolds(row, settingDefaultText(row, "___3", 1700000000))) << row.meaning;
    // An id can have two rows, one for the user's seat and one for the opponents, so the key must
    // name a seat that fits the row. Seat 1 finds an opponents' row, seat 0 the others.
    EXPECT_EQ(findSettingRow(row.id, row.seats == SettingSeats::Opponents ? "___1" : "___0")->id, row.id);
  }
  // Id 29 has no row although 28 and 30 are in use; a gap gives null, not a neighbour.
  EXPECT_EQ(findSettingRow(29, ""), nullptr);
  EXPECT_EQ(findSettingRow(uvo::setting::kLastId + 1, ""), nullptr);
  EXPECT_EQ(findSettingRow(11, "___0")->seats, SettingSeats::User);
  EXPECT_EQ(findSettingRow(11, "___3")->seats, SettingSeats::Opponents);

  const SettingRow& launches = *findSettingRow(setting::LaunchCount::id, "");
  // "-0" is refused although its value is zero, and the last text is too large for 64 bits.
  for (const char* bad : {"", " 1", "+1", "1 ", "0x1", "-0", "1e3", "99999999999999999999"}) {
    EXPECT_FALSE(settingTextHolds(launches, bad)) << bad;
  }
  const SettingRow& time = *findSettingRow(setting::LastDailyRewardTime::id, "");
  EXPECT_TRUE(settingTextHolds(time, "1700000000"));
  EXPECT_FALSE(settingTextHolds(time, "-1")) << "times before 1970 are forged";
  EXPECT_FALSE(settingTextHolds(time, "9223372036854775807")) << "a time that late overflows the day arithmetic";

  // Reads also weigh a time against now: up to a day ahead holds (a clock set back a
  // little), later is forged; rows that are no times are left as they are.
  constexpr long long kNow = 1766000000;
  struct AheadCase {
    const char* name;
    long long stored;
    bool holds;
  };
  // The edge is exact: kClockSlack seconds ahead still holds, one second more does not.
  for (const AheadCase& c : {AheadCase{"Past", kNow - 10, true}, AheadCase{"Now", kNow, true},
                             AheadCase{"ADayAhead", kNow + setting_range::kClockSlack, true},
                             AheadCase{"ADayAndASecondAhead", kNow + setting_range::kClockSlack + 1, false},
                             AheadCase{"TheYear9999", setting_range::kLastTime, false}}) {
    EXPECT_EQ(settingTextHoldsAt(time, std::to_string(c.stored), kNow), c.holds) << c.name;
    EXPECT_TRUE(settingTextHolds(time, std::to_string(c.stored))) << c.name << ": the file's check ignores the clock";
  }
  // With now at the largest 64-bit value, adding the slack to it would overflow, so the comparison
  // must work without that sum.
  EXPECT_TRUE(settingTextHoldsAt(time, "1700000000", setting_range::kMaxI64)) << "no overflow at a clock's end";
  EXPECT_TRUE(settingTextHoldsAt(launches, "999999", 0)) << "a count is no time";
  EXPECT_FALSE(settingTextHoldsAt(launches, "q", kNow));
  // The standard unsigned conversions accept a minus sign and turn "-1" into 2^64 - 1; parse must
  // give no value instead.
  EXPECT_FALSE(DataTraits<std::uint64_t>::parse("-1").has_value()) << "no wrap-around of negative texts";
}

}  // namespace
}  // namespace uvo
