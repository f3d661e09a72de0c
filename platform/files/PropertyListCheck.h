#pragma once

#include <cstdint>
#include <span>
#include <string>

namespace platform {

// Checks property-list bytes before the system's libplist reads them. Its string and
// key accessors abort the process (an assertion kept in the distribution's build) on
// a string holding U+0000: in a binary list an ASCII or UTF-16 string with a zero
// unit, in an XML list any raw zero byte. Such lists are refused here, and so is a
// binary list whose trailer, offset table or string lengths this check cannot
// bound (the library follows them unchecked). Returns what is wrong, or "" when the
// bytes may be handed over.
std::string findPropertyListHazard(std::span<const std::uint8_t> bytes);

}  // namespace platform
