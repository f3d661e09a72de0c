#pragma once
// "Now" for the meta-game's dates (daily reward, rating prompt): whole seconds of the
// system clock. One hook replaces the clock, so tests move days forward without waiting.

#include <cstdint>
#include <functional>

namespace vesko {

std::int64_t nowInSeconds();
// An empty function restores the system clock.
void setWallClock(std::function<std::int64_t()> clock);

}  // namespace vesko
