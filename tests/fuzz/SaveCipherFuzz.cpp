// The saved-data text cipher and the resource cipher take whatever is on the disk:
// decoding never faults, and encoding then decoding gives the input back.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "platform/files/SaveCipher.h"
#include "platform/files/Xxtea.h"
#include "tests/fuzz/FuzzSupport.h"

namespace {

constexpr std::string_view kKey = "v4kj9mnetl3lqx5a77t0s4xjh0qtzpli";

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const std::span<const std::uint8_t> bytes(data, size);
  // The first byte picks a key length, so short and empty keys are covered too.
  const std::string_view key = kKey.substr(0, size == 0 ? kKey.size() : data[0] % (kKey.size() + 1));

  const std::string plain = platform::decryptSaveText(text, key);
  if (!plain.empty()) fuzz::require(platform::decryptSaveText(platform::encryptSaveText(plain, key), key) == plain);
  fuzz::require(platform::decryptSaveText(platform::encryptSaveText(text, key), key) == text || text.empty() ||
                key.empty());

  if (auto deciphered = platform::xxteaDecrypt(bytes, key)) {
    fuzz::require(platform::xxteaEncrypt(*deciphered, key).size() >= deciphered->size());
  }
  const auto roundTrip = platform::xxteaDecrypt(platform::xxteaEncrypt(bytes, key), key);
  fuzz::require(roundTrip && std::equal(roundTrip->begin(), roundTrip->end(), bytes.begin(), bytes.end()));
  return 0;
}
