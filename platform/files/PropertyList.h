#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "platform/base/Value.h"

namespace platform {

// Parses a property list, XML or binary, into a value tree: dictionaries become
// ValueMap, arrays ValueVector, strings, booleans and reals themselves, integers
// int (unsigned beyond the int range, double beyond that), dates their seconds
// since 2001-01-01 as a double, data its bytes as a string, keyed-archive ids their number.
// nullopt when the bytes are not a property list, or hold what the parser cannot take
// safely (see findPropertyListHazard; `fault` then says what).
std::optional<Value> parsePropertyList(std::span<const std::uint8_t> bytes, std::string* fault = nullptr);

}  // namespace platform
