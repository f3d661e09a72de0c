#pragma once

#include <string>
#include <string_view>

namespace vesko {

// The check hash of a saved value: SHA-1 (40 lower-case hex digits) of
// salt1 + text + salt2, where the two build-setting salts are first shuffled
// (salt1, then salt2) by one MT19937 seeded with the build-setting seed: for
// each position i but the last, swap with i + k, k uniform in [0, n - 1 - i].
// A file written with other salts or seed reads as tampered.
std::string checkHash(std::string_view text);

// The shuffle on its own, for any salts and seed.
void shuffleSalts(std::string& first, std::string& second, unsigned seed);

}  // namespace vesko
