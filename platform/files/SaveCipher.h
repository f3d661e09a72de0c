#pragma once

#include <string>
#include <string_view>

namespace platform {

// The saved-data text cipher: every byte XORed with the key byte at the same
// position (the key repeats) and written as two lower-case hexadecimal digits.
// An empty key passes the text through unchanged.
std::string encryptSaveText(std::string_view text, std::string_view key);

// Inverse of encryptSaveText. Text of odd length, shorter than two characters, or
// holding a character that is not a hexadecimal digit (either case) gives "".
std::string decryptSaveText(std::string_view cipher, std::string_view key);

}  // namespace platform
