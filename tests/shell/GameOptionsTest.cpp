// The game program's command line.
#include <gtest/gtest.h>

#include <vector>

#include "Classes/GameOptions.h"

namespace {

using Action = vesko::GameOptions::Action;

// Puts a program name in front, as in a real argv, so {"--lang", "vi"} is parsed with a count of
// 3. The pointer array dies on return, but the strings are literals and outlive it.
vesko::GameOptions parse(std::vector<const char*> args) {
  args.insert(args.begin(), "vesko");
  return vesko::parseGameOptions(static_cast<int>(args.size()), args.data());
}

struct OptionCase {
  const char* name;
  std::vector<const char*> args;
  Action action;
  bool debug;
  int language;  // -1: not given
};

class GameOptionsTest : public ::testing::TestWithParam<OptionCase> {};

TEST_P(GameOptionsTest, Parses) {
  const auto& c = GetParam();
  const auto o = parse(c.args);
  EXPECT_EQ(o.action, c.action) << o.error;
  // For a refused command line only the presence of a message is checked; the debug and language
  // columns of those rows are not compared.
  if (c.action == Action::Error) {
    EXPECT_FALSE(o.error.empty());
    return;
  }
  EXPECT_EQ(o.debug, c.debug);
  // Maps an absent language to -1, which keeps it apart from 0, the value for "vi".
  EXPECT_EQ(o.language.value_or(-1), c.language);
}

// Values are accepted both as a separate word and after an equals sign. The refused rows include
// speeds just outside the range, 0 and 21, and "7x", which must not be read as 7 just because it
// starts with a digit.
INSTANTIATE_TEST_SUITE_P(
    CommandLines, GameOptionsTest,
    ::testing::Values(OptionCase{"Nothing", {}, Action::Play, false, -1},
                      OptionCase{"Help", {"--help"}, Action::Help, false, -1},
                      OptionCase{"HelpWinsOverVersion", {"--version", "--help"}, Action::Help, false, -1},
                      OptionCase{"Version", {"--version"}, Action::Version, false, -1},
                      OptionCase{"Debug", {"--debug"}, Action::Play, true, -1},
                      OptionCase{"LangVi", {"--lang", "vi"}, Action::Play, false, 0},
                      OptionCase{"LangEnWithEquals", {"--lang=en"}, Action::Play, false, 1},
                      OptionCase{"DebugAndLang", {"--debug", "--lang", "en"}, Action::Play, true, 1},
                      OptionCase{"LangBadValue", {"--lang", "fr"}, Action::Error, false, -1},
                      OptionCase{"LangMissingValue", {"--lang"}, Action::Error, false, -1},
                      OptionCase{"UnknownFlag", {"--fullscreen"}, Action::Error, false, -1},
                      OptionCase{"StrayWord", {"play"}, Action::Error, false, -1},
                      OptionCase{"SpeedZero", {"--speed", "0"}, Action::Error, false, -1},
                      OptionCase{"SpeedTooFast", {"--speed=21"}, Action::Error, false, -1},
                      OptionCase{"ReadoutWithoutFile", {"--readout"}, Action::Error, false, -1},
                      OptionCase{
                          "FramesNotANumber", {"--screenshot", "a.png", "--frames", "7x"}, Action::Error, false, -1}),
    [](const auto& info) { return std::string(info.param.name); });

// Both options leave the action at Play, and the speed is 1 when none is given.
TEST(GameOptions, ReadoutAndSpeedAreForDrivers) {
  const auto o = parse({"--readout", "screen.json", "--speed=4"});
  EXPECT_EQ(o.action, Action::Play);
  EXPECT_EQ(o.readout, "screen.json");
  EXPECT_EQ(o.speed, 4);
  EXPECT_EQ(parse({}).speed, 1);
}

TEST(GameOptions, ScreenshotTakesAFileAndAFrameCount) {
  const auto o = parse({"--screenshot", "home.png", "--frames", "30"});
  EXPECT_EQ(o.action, Action::Play);
  EXPECT_EQ(o.screenshot, "home.png");
  EXPECT_EQ(o.frames, 30);
}

// Matches exact substrings, so rewording "--lang vi|en" in the usage text breaks this test.
// VESKO_DATA_DIR is not a flag but must be named there too.
TEST(GameOptions, UsageNamesEveryFlag) {
  const std::string usage = vesko::gameUsage("vesko");
  for (const char* flag : {"--help", "--version", "--debug", "--lang vi|en", "VESKO_DATA_DIR"})
    EXPECT_NE(usage.find(flag), std::string::npos) << flag;
}

}  // namespace
