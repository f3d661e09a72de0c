#pragma once

#include <cstdint>
#include <optional>
#include <span>

#include "platform/base/Value.h"

namespace platform {

// Parses a property list, XML or binary, into a value tree: dictionaries become
// ValueMap, arrays ValueVector, strings, booleans and reals themselves, integers
// int (unsigned beyond the int range, double beyond that), dates their seconds
// since 2001-01-01 as a double, data its bytes as a string, keyed-archive ids their number.
// nullopt when the bytes are not a property list.
std::optional<Value> parsePropertyList(std::span<const std::uint8_t> bytes);

}  // namespace platform
