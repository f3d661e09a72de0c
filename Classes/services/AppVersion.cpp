/*
 * Reads the event lists of the remote record and tracks which event images are on disk.
 * parseAppEvents builds each event, checks its image files once and stores it by id; later
 * readiness checks look only for images still missing. The check and getImgPath both use
 * imageCachePath, so they agree on the file name.
 */
#include "Classes/services/AppVersion.h"

#include <cmath>
#include <filesystem>
#include <limits>
#include <iterator>

#include "platform/files/FileLayer.h"
#include "uvo/utils/Digest.h"

namespace vesko {
namespace {

const platform::Value& member(const platform::ValueMap& map, const char* name) {
  auto found = map.find(name);
  return found == map.end() ? platform::Value::Null : found->second;
}

// A whole amount of chips from a JSON number: NaN is none, the rest is held within
// the 64-bit range (converting a double beyond it is undefined).
std::int64_t wholeAmount(double value) {
  // 2^63 is exact as a double but the largest 64-bit integer is not, hence >= above and < below.
  // So 1e19 gives the maximum and 2.9 gives 2.
  constexpr double kBeyond = 9223372036854775808.0;  // 2^63
  if (std::isnan(value)) return 0;
  if (value >= kBeyond) return std::numeric_limits<std::int64_t>::max();
  if (value < -kBeyond) return std::numeric_limits<std::int64_t>::min();
  return static_cast<std::int64_t>(value);
}

AppEvent parseAppEvent(const platform::ValueMap& map) {
  AppEvent event;
  event.id = member(map, "ID").asInt();
  event.link = member(map, "Link").asString();
  for (const platform::Value& url : member(map, "ImgUrls").asValueVector()) {
    // The URL is the map key, so repeats collapse and images are ordered by URL, not by their
    // place in the list.
    if (url.getType() == platform::Value::Type::String) event.images.emplace(url.asString(), false);
  }
  event.title = member(map, "Title").asString();
  event.content = member(map, "Content").asString();
  // The record gives whole amounts as JSON numbers, possibly beyond 32 bits.
  event.bonusAdd = wholeAmount(member(map, "BonusAdd").asDouble());
  const platform::Value& multiplier = member(map, "BonusMulti");
  // A missing or null multiplier must stay neutral at 1.
  event.bonusMultiplier = multiplier.isNull() ? 1.0f : multiplier.asFloat();
  event.eventType = member(map, "EventType").asInt();
  if (map.count("BundleId") != 0) event.bundleId = member(map, "BundleId").asString();
  return event;
}

}  // namespace

std::string imageCachePath(const std::string& url) {
  // The match is case-sensitive and works anywhere in the URL: "a.png?v=2" gives .png, "a.PNG"
  // gives .jpg.
  const bool png = url.find(".png") != std::string::npos;
  return platform::FileLayer::getInstance().getWritablePath() + uvo::generateMd5(url) + (png ? ".png" : ".jpg");
}

bool AppEvent::iSReadyForShow() {
  bool ready = true;
  for (auto& [url, cached] : images) {
    // The loop does not stop at the first missing image, so the flags of the later ones are
    // updated too. A flag once true is not checked again.
    if (!cached) {
      std::error_code error;
      // With the error code a failed lookup counts as not cached instead of throwing.
      cached = std::filesystem::exists(imageCachePath(url), error);
    }
    ready = ready && cached;
  }
  return ready;
}

std::string AppEvent::getImgPath(std::size_t index) const {
  if (index >= images.size()) return {};
  return imageCachePath(std::next(images.begin(), static_cast<std::ptrdiff_t>(index))->first);
}

std::map<int, AppEvent> parseAppEvents(const platform::Value& list) {
  std::map<int, AppEvent> events;
  if (list.getType() != platform::Value::Type::Vector) return events;
  for (const platform::Value& element : list.asValueVector()) {
    AppEvent event = parseAppEvent(element.asValueMap());
    // Called for the flags it sets; the result is not needed here.
    event.iSReadyForShow();
    const int id = event.id;
    events.insert_or_assign(id, std::move(event));
  }
  return events;
}

}  // namespace vesko
