#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "platform/base/Value.h"

namespace vesko {

// One event or promotion of the remote update record. Its images are cached by
// someone else (nothing in the game downloads them); an image counts as cached
// once a file exists at its cache path.
struct AppEvent {
  int id = 0;
  std::string link;
  std::map<std::string, bool> images;  // image URL -> cached
  std::string title;
  std::string content;
  std::int64_t bonusAdd = 0;
  float bonusMultiplier = 1.0f;
  int eventType = 0;
  std::string bundleId;

  // Marks the images whose file has appeared; true when every image is cached
  // (also when there are none).
  bool iSReadyForShow();
  // The cache path of the image at `index` in URL order; "" past the end.
  std::string getImgPath(std::size_t index) const;
};

struct AppVersion {
  std::string versionCode;
  bool mustUpdate = false;
  std::string updateUrl;
  std::map<int, AppEvent> events;
  std::map<int, AppEvent> promotions;
};

// Writable folder + the MD5 of the URL + ".png" when the URL mentions ".png", else ".jpg".
std::string imageCachePath(const std::string& url);

// The "Events" / "Promotes" list of the record: a map by id (a later duplicate
// wins); anything but a list gives an empty map.
std::map<int, AppEvent> parseAppEvents(const platform::Value& list);

}  // namespace vesko
