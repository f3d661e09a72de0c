#pragma once

#include <string>
#include <utility>

#include "engine/core/Serialization.h"
#include "engine/vesko/CaptureType.h"

namespace engine {

// The pending claim as "seat_kind", e.g. "-1_0".
void save(Record& record, const std::string& key, const std::pair<int, vesko::CaptureType>& value);
// False without an underscore or for a kind outside 0-2.
bool convert(const std::string& text, std::pair<int, vesko::CaptureType>& value);

}  // namespace engine
