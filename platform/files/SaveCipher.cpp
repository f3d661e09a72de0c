#include "platform/files/SaveCipher.h"

namespace platform {
namespace {

int hexDigitValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

}  // namespace

std::string encryptSaveText(std::string_view text, std::string_view key) {
  if (key.empty()) return std::string(text);
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string out;
  out.reserve(text.size() * 2);
  for (std::size_t i = 0; i < text.size(); ++i) {
    // Always two digits of the unsigned byte: a sign-extended byte of 0x80 or more
    // would print eight digits and the pairwise reading could not undo it.
    const auto x = static_cast<unsigned char>(text[i] ^ key[i % key.size()]);
    out.push_back(kDigits[x >> 4]);
    out.push_back(kDigits[x & 0x0f]);
  }
  return out;
}

std::string decryptSaveText(std::string_view cipher, std::string_view key) {
  if (key.empty()) return std::string(cipher);
  if (cipher.size() < 2 || cipher.size() % 2 != 0) return {};
  std::string out;
  out.reserve(cipher.size() / 2);
  for (std::size_t pair = 0; pair < cipher.size() / 2; ++pair) {
    const int high = hexDigitValue(cipher[2 * pair]);
    const int low = hexDigitValue(cipher[2 * pair + 1]);
    if (high < 0 || low < 0) return {};
    out.push_back(static_cast<char>((high << 4 | low) ^ static_cast<unsigned char>(key[pair % key.size()])));
  }
  return out;
}

}  // namespace platform
