// A settings read through the store: key building, one handler's answer and parsing.
#include <benchmark/benchmark.h>

#include <string>

#include "uvo/data/SettingKeys.h"

namespace {

void BM_ReadThroughOneHandler(benchmark::State& state) {
  uvo::DataHandler handler(0);
  handler.setCallback(uvo::DataHandler::LoadCallback([](std::uint64_t id, const std::string& key, std::string& text) {
    // The answer depends on the id alone: id 6 gets "2", any other id "1000000", and the key is
    // ignored.
    text = id == 6 ? "2" : "1000000";
    return true;
  }));
  // DoNotOptimize counts the result as used, so the compiler cannot drop the read being timed.
  for (auto _ : state) benchmark::DoNotOptimize(uvo::get<uvo::setting::Difficulty>());
}
BENCHMARK(BM_ReadThroughOneHandler);

void BM_ReadSeatBalanceThroughOneHandler(benchmark::State& state) {
  uvo::DataHandler handler(0);
  // Id and key stay unnamed because every request gets the same text.
  handler.setCallback(uvo::DataHandler::LoadCallback([](std::uint64_t, const std::string&, std::string& text) {
    text = "1000000";
    return true;
  }));
  for (auto _ : state) benchmark::DoNotOptimize(uvo::get<uvo::setting::Balance>(2u));
}
BENCHMARK(BM_ReadSeatBalanceThroughOneHandler);

}  // namespace
