#pragma once
// MD5 (RFC 1321) and SHA-1 (FIPS 180) digests of bytes, as lower-case hexadecimal.
// Both run on nettle. SHA-1 is what the saved-data file's check hashes use.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

namespace uvo {

// 32 hexadecimal digits.
std::string generateMd5(const std::string& text);
// 40 hexadecimal digits.
std::string generateSha1(const std::string& text);

namespace detail {

// An incremental MD5: update() any number of times, finalize() once; hexdigest() is
// empty until finalize() ran. update() after finalize() is ignored.
class MD5 {
 public:
  MD5();
  explicit MD5(const std::string& text);
  ~MD5();
  MD5(const MD5&) = delete;
  MD5& operator=(const MD5&) = delete;

  void init();
  void update(const unsigned char* bytes, std::size_t length);
  void update(const char* bytes, std::size_t length);
  MD5& finalize();
  std::string hexdigest() const;

 private:
  struct State;
  std::unique_ptr<State> state_;
  unsigned char digest_[16] = {};
  bool finalized_ = false;
};

inline constexpr std::size_t kSha1DigestSize = 20;

// The 20-byte SHA-1 digest of `length` bytes.
void calc(const void* data, std::size_t length, unsigned char out[kSha1DigestSize]);
// 40 lower-case hexadecimal digits and a terminating zero.
void convertByteToHexString(const unsigned char digest[kSha1DigestSize], char out[2 * kSha1DigestSize + 1]);

// Lower-case hexadecimal of any bytes.
std::string toHex(const unsigned char* bytes, std::size_t length);

}  // namespace detail
}  // namespace uvo
