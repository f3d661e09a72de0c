#pragma once
// A broken invariant aborts: libFuzzer and the replay both report it as a crash,
// with the input that broke it.

#include <cstdlib>

namespace fuzz {

inline void require(bool holds) {
  if (!holds) std::abort();
}

}  // namespace fuzz
