/*
 * Gives the current time in whole seconds, from a replaceable clock or else the system's, and
 * hands the same replacement to the settings.
 */
#include "Classes/WallClock.h"

#include <chrono>

#include "uvo/data/SettingTable.h"

namespace vesko {
namespace {

std::function<std::int64_t()>& hook() {
  static std::function<std::int64_t()> clock;
  return clock;
}

}  // namespace

std::int64_t nowInSeconds() {
  if (hook()) return hook()();
  const auto micros =
      std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::system_clock::now().time_since_epoch());
  // Integer division drops the fraction: 1,999,999 microseconds give 1.
  return micros.count() / 1000000;
}

void setWallClock(std::function<std::int64_t()> clock) {
  // The settings' reads weigh stored times against the same now.
  if (clock)
    uvo::setSettingClock([clock] { return static_cast<long long>(clock()); });
  else
    uvo::setSettingClock({});
  // Moved last, because the test and the lambda's copy above still need clock.
  hook() = std::move(clock);
}

}  // namespace vesko
