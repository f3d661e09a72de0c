#pragma once

#include <string>

#include "engine/vesko/State.h"
#include "uvo/data/DataTraits.h"

namespace uvo {

// The saved game as a setting: the state's record as a JSON object of strings.
// load throws std::logic_error("invalid_json") when State::load refuses the
// record; text that is not JSON, or members that are not strings, throw the
// JSON parser's own exception.
template <>
struct DataTraits<engine::vesko::State> {
  static std::string store(const engine::vesko::State& state);
  static engine::vesko::State load(const std::string& text);
};

}  // namespace uvo
