/*
 * Hashes a text placed between two salts; the first call shuffles the salts and later calls reuse
 * them, so equal texts give equal hashes.
 */
#include "Classes/components/CheckHash.h"

#include <random>
#include <utility>

#include "Classes/AppBuildSettings.h"
#include "uvo/utils/Digest.h"

namespace vesko {
namespace {

void shuffleInPlace(std::string& text, std::mt19937& generator) {
  if (text.size() < 2) return;
  for (std::size_t i = 0; i + 1 < text.size(); ++i) {
    // For "abcd" the offsets are drawn from 0 to 3, 0 to 2 and 0 to 1; an offset of 0 leaves the
    // character in place.
    std::uniform_int_distribution<std::size_t> offset(0, text.size() - 1 - i);
    std::swap(text[i], text[i + offset(generator)]);
  }
}

struct ShuffledSalts {
  std::string first, second;
};

// The salts never change, so they are shuffled once.
const ShuffledSalts& salts() {
  static const ShuffledSalts shuffled = [] {
    ShuffledSalts result{build::checkSalt1(), build::checkSalt2()};
    shuffleSalts(result.first, result.second, build::checkSeed());
    return result;
  }();
  return shuffled;
}

}  // namespace

void shuffleSalts(std::string& first, std::string& second, unsigned seed) {
  std::mt19937 generator(seed);
  // Both shuffles draw from one generator, so swapping these calls would change the salts and
  // every hash.
  shuffleInPlace(first, generator);
  shuffleInPlace(second, generator);
}

std::string checkHash(std::string_view text) {
  const ShuffledSalts& shuffled = salts();
  std::string salted;
  salted.reserve(shuffled.first.size() + text.size() + shuffled.second.size());
  salted.append(shuffled.first).append(text).append(shuffled.second);
  return uvo::generateSha1(salted);
}

}  // namespace vesko
