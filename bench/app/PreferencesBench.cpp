// The settings store over the saved-data file.
//   ReadFileKeptSetting: one read of a setting kept in the file, after the first load.
//   SaveGameAfterMove: the saved game written after a move (the whole file: JSON,
//     check hash, cipher, then the atomic write with its fsync).
//   The parts of that write: EncodeSaveFile (everything before the disk) and
//     WriteWithoutFsync (temporary file and rename, no fsync); what the whole
//     write costs beyond both is the fsync.
//   FirstLoadTypicalFile / FirstLoadHugeFile: the first read of a start (the folder's
//     lock, the file read, deciphered, salvaged and checked against the setting table);
//     the huge file (1 GiB, sparse) is refused unread and moved aside.
// Files go to the writable folder (set VESKO_DATA_DIR to choose it).
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <vector>

#include "Classes/components/CheckHash.h"
#include "Classes/components/Preferences.h"
#include "Classes/components/SaveFile.h"
#include "Classes/components/StateTraits.h"
#include "engine/vesko/RandomActionGenerator.h"
#include "engine/vesko/StateBuilder.h"
#include "platform/files/BuildSettings.h"
#include "platform/files/FileLayer.h"
#include "platform/files/WritableFolder.h"
#include "uvo/data/SettingKeys.h"

namespace {

namespace setting = uvo::setting;

std::string benchFolder() {
  platform::FileLayer::getInstance().setSaveKey(platform::build::saveKey());
  const std::string folder = platform::FileLayer::getInstance().getWritablePath() + "bench-app/";
  platform::ensureFolderExists(folder);
  std::remove((folder + vesko::SaveFile::kFileName).c_str());
  return folder;
}

// A game's positions, one per move, from a seeded deal.
std::vector<engine::vesko::State> positions(int count) {
  std::vector<engine::vesko::State> states{engine::vesko::StateBuilder(9).build()};
  engine::vesko::seedRandomActionGenerator(9);
  while (int(states.size()) < count) {
    engine::vesko::State next = states.back();
    if (next.isOver())
      next = engine::vesko::StateBuilder(states.size()).build();
    else
      next.applyRandomAction();
    states.push_back(next);
  }
  return states;
}

// The file a game in progress has: the usual settings plus the saved game.
void fillTypicalFile(const engine::vesko::State& state) {
  uvo::set<setting::AvatarIndex>(2);
  uvo::set<setting::Difficulty>(2);
  uvo::set<setting::LaunchCount>(12);
  for (std::uint64_t seat = 0; seat < 4; ++seat) uvo::set<setting::Balance>(1500000 - 1000 * seat, seat);
  uvo::set<setting::SavedGame>(state);
  uvo::set<setting::GameInProgress>(true);
}

void ReadFileKeptSetting(benchmark::State& state) {
  vesko::Preferences preferences(benchFolder());
  preferences.initialize();
  fillTypicalFile(engine::vesko::StateBuilder(3).build());
  std::uint64_t sum = uvo::get<setting::Difficulty>();  // the first load
  for (auto _ : state) {
    sum += uvo::get<setting::Difficulty>();
    benchmark::DoNotOptimize(sum);
  }
}
BENCHMARK(ReadFileKeptSetting);

void SaveGameAfterMove(benchmark::State& state) {
  vesko::Preferences preferences(benchFolder());
  preferences.initialize();
  const auto states = positions(200);
  fillTypicalFile(states[0]);
  std::size_t next = 1;
  for (auto _ : state) {
    uvo::set<setting::SavedGame>(states[next]);
    next = next + 1 < states.size() ? next + 1 : 1;
  }
  state.counters["file_bytes"] =
      double(platform::FileLayer::getInstance().getStringFromFile(preferences.filePath()).size());
}
BENCHMARK(SaveGameAfterMove)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

void EncodeSaveFile(benchmark::State& state) {
  vesko::Preferences preferences(benchFolder());
  preferences.initialize();
  const auto states = positions(200);
  fillTypicalFile(states[0]);
  nlohmann::json data = preferences.getGameData();
  std::size_t next = 1;
  for (auto _ : state) {
    const std::string text = uvo::DataTraits<engine::vesko::State>::store(states[next]);
    data["25"] = text + vesko::kSavedGameHashMarker + vesko::checkHash(text);
    benchmark::DoNotOptimize(vesko::SaveFile::encode(data));
    next = next + 1 < states.size() ? next + 1 : 1;
  }
}
BENCHMARK(EncodeSaveFile)->Unit(benchmark::kMicrosecond);

void WriteWithoutFsync(benchmark::State& state) {
  vesko::Preferences preferences(benchFolder());
  preferences.initialize();
  fillTypicalFile(engine::vesko::StateBuilder(3).build());
  const std::string bytes = vesko::SaveFile::encode(preferences.getGameData());
  const std::string path = preferences.filePath();
  const std::string temporary = path + ".bench";
  for (auto _ : state) {
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    benchmark::DoNotOptimize(::write(fd, bytes.data(), bytes.size()));
    ::close(fd);
    std::rename(temporary.c_str(), path.c_str());
  }
}
BENCHMARK(WriteWithoutFsync)->Unit(benchmark::kMicrosecond);

void FirstLoadTypicalFile(benchmark::State& state) {
  const std::string folder = benchFolder();
  {
    vesko::Preferences writer(folder);
    writer.initialize();
    fillTypicalFile(engine::vesko::StateBuilder(3).build());
  }
  for (auto _ : state) {
    vesko::Preferences preferences(folder);
    preferences.initialize();
    benchmark::DoNotOptimize(uvo::get<setting::Difficulty>());
  }
}
BENCHMARK(FirstLoadTypicalFile)->Unit(benchmark::kMicrosecond);

void FirstLoadHugeFile(benchmark::State& state) {
  const std::string folder = benchFolder();
  const std::string path = folder + vesko::SaveFile::kFileName;
  for (auto _ : state) {
    state.PauseTiming();
    std::ofstream(path).close();
    std::filesystem::resize_file(path, std::uintmax_t(1) << 30);
    state.ResumeTiming();
    vesko::Preferences preferences(folder);
    preferences.initialize();
    benchmark::DoNotOptimize(uvo::get<setting::Difficulty>());
  }
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator(folder, error))
    if (entry.path().filename().string().find(".damaged-") != std::string::npos)
      std::filesystem::remove(entry.path(), error);
}
BENCHMARK(FirstLoadHugeFile)->Unit(benchmark::kMicrosecond)->Iterations(20);

}  // namespace
