/*
 * Hashes byte ranges with nettle and spells the result as hexadecimal text. The MD5 class keeps
 * its nettle context behind a pointer and moves from init() through update() to finalize(), with
 * finalized_ deciding which calls still have an effect; SHA-1 runs in one call on a local context.
 */
#include "uvo/utils/Digest.h"

#include <cstring>

#include <nettle/md5.h>
#include <nettle/sha1.h>

namespace uvo {

namespace detail {

struct MD5::State {
  md5_ctx context;
};

MD5::MD5() : state_(std::make_unique<State>()) { init(); }

MD5::MD5(const std::string& text) : MD5() {
  update(text.data(), text.size());
  finalize();
}

// Defined here because the unique_ptr needs the complete State to delete it, and the header only
// declares that type.
MD5::~MD5() = default;

void MD5::init() {
  md5_init(&state_->context);
  finalized_ = false;
}

void MD5::update(const unsigned char* bytes, std::size_t length) {
  if (finalized_) return;
  md5_update(&state_->context, length, bytes);
}

void MD5::update(const char* bytes, std::size_t length) {
  update(reinterpret_cast<const unsigned char*>(bytes), length);
}

MD5& MD5::finalize() {
  if (!finalized_) {
    // Reading the digest also resets nettle's context, so a second read would replace digest_ with
    // the hash of no input; the flag prevents that.
    md5_digest(&state_->context, sizeof digest_, digest_);
    finalized_ = true;
  }
  return *this;
}

std::string MD5::hexdigest() const { return finalized_ ? toHex(digest_, sizeof digest_) : std::string(); }

void calc(const void* data, std::size_t length, unsigned char out[kSha1DigestSize]) {
  sha1_ctx context;
  sha1_init(&context);
  sha1_update(&context, length, static_cast<const std::uint8_t*>(data));
  sha1_digest(&context, kSha1DigestSize, out);
}

void convertByteToHexString(const unsigned char digest[kSha1DigestSize], char out[2 * kSha1DigestSize + 1]) {
  std::string hex = toHex(digest, kSha1DigestSize);
  std::memcpy(out, hex.c_str(), hex.size() + 1);
}

std::string toHex(const unsigned char* bytes, std::size_t length) {
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string hex(2 * length, '0');
  for (std::size_t i = 0; i < length; ++i) {
    // High half first: the byte 0xa5 becomes 'a' and then '5'.
    hex[2 * i] = kDigits[bytes[i] >> 4];
    hex[2 * i + 1] = kDigits[bytes[i] & 0x0f];
  }
  return hex;
}

}  // namespace detail

std::string generateMd5(const std::string& text) { return detail::MD5(text).hexdigest(); }

std::string generateSha1(const std::string& text) {
  unsigned char digest[detail::kSha1DigestSize];
  detail::calc(text.data(), text.size(), digest);
  return detail::toHex(digest, sizeof digest);
}

}  // namespace uvo
