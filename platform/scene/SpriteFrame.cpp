/*
 * Describes pictures inside textures and keeps them by name in one shared cache. A sheet file is
 * read into a map by plistReader_, its texture is found and loaded through the texture cache, and
 * each record of the map becomes a frame in points. Sprites later look the frames up by name. The
 * reader has to be set before the first sheet file is added, and the texture must be loaded before
 * any record is read, as its scale factor converts the sheet's pixels.
 */
#include "platform/scene/SpriteFrame.h"

#include <cstdio>
#include <sstream>

#include "platform/base/Log.h"
#include "platform/render/TextureCache.h"

namespace platform {

SpriteFrame* SpriteFrame::create(Texture2D* texture) {
  Size size = texture ? texture->getContentSize() : Size::ZERO;
  return create(texture, Rect(Vec2::ZERO, size));
}

SpriteFrame* SpriteFrame::create(Texture2D* texture, const Rect& rect) {
  return create(texture, rect, false, Vec2::ZERO, rect.size);
}

// The frame is autoreleased, so whoever keeps it must retain it. It holds its own reference to the
// texture, given back in the destructor, and a null texture is accepted.
SpriteFrame* SpriteFrame::create(Texture2D* texture, const Rect& rect, bool rotated, const Vec2& offset,
                                 const Size& originalSize) {
  auto* frame = new SpriteFrame();
  frame->texture_ = texture;
  if (texture) texture->retain();
  frame->rect_ = rect;
  frame->rotated_ = rotated;
  frame->offset_ = offset;
  frame->originalSize_ = originalSize;
  frame->autorelease();
  return frame;
}

SpriteFrame::~SpriteFrame() {
  if (texture_) texture_->release();
}

// The copy shares the texture and takes its own reference to it.
SpriteFrame* SpriteFrame::clone() const { return create(texture_, rect_, rotated_, offset_, originalSize_); }

// Sheets

namespace {

// "{1,2}" -> numbers; "{{1,2},{3,4}}" -> four numbers.
std::vector<float> numbersIn(const std::string& text) {
  std::vector<float> numbers;
  std::string current;
  for (char c : text) {
    // Any other character ends the number being collected, so braces, commas and spaces all act as
    // separators. Signs and exponents stay inside: "{12,-3.5}" gives 12 and -3.5.
    if ((c >= '0' && c <= '9') || c == '-' || c == '.' || c == 'e' || c == 'E' || c == '+') {
      current.push_back(c);
    } else if (!current.empty()) {
      numbers.push_back(std::strtof(current.c_str(), nullptr));
      current.clear();
    }
  }
  // Text that ends in a digit has no separator after its last number, so it is added here.
  if (!current.empty()) numbers.push_back(std::strtof(current.c_str(), nullptr));
  return numbers;
}

bool readRect(const Value& value, Rect& out) {
  std::vector<float> n = numbersIn(value.asString());
  // Anything but exactly four numbers is refused and leaves out untouched; "{1,2}" gives only two.
  if (n.size() != 4) return false;
  out = Rect(n[0], n[1], n[2], n[3]);
  return true;
}

bool readPair(const Value& value, float& a, float& b) {
  std::vector<float> n = numbersIn(value.asString());
  // On failure a and b keep the caller's values, which the sheet reader relies on for its zero
  // defaults.
  if (n.size() != 2) return false;
  a = n[0];
  b = n[1];
  return true;
}

// The pointer leads into the map itself, so it is good only while the map lives and the entry
// stays.
const Value* member(const ValueMap& map, const char* key) {
  auto found = map.find(key);
  return found == map.end() ? nullptr : &found->second;
}

std::string directoryOf(const std::string& path) {
  // The slash is kept so that a file name can be appended directly: "ui/menu.plist" gives "ui/".
  std::size_t slash = path.find_last_of('/');
  return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

}  // namespace

SpriteFrameCache& SpriteFrameCache::getInstance() {
  // Never destroyed (see releaseSharedCaches): its frames are released, not lost.
  static SpriteFrameCache* cache = new SpriteFrameCache();
  return *cache;
}

bool SpriteFrameCache::addSpriteFramesWithDictionary(const ValueMap& sheet, Texture2D* texture) {
  if (!texture) return false;
  const Value* frames = member(sheet, "frames");
  if (!frames || frames->getType() != Value::Type::Map) {
    logPrint(LogPriority::Error, kLogTag, "sprite sheet: no \"frames\" in the sheet of %s", texture->getPath().c_str());
    return false;
  }
  // A sheet without metadata, or without a format in it, is read as format 0.
  int format = 0;
  if (const Value* metadata = member(sheet, "metadata")) {
    if (const Value* f = member(metadata->asValueMap(), "format")) format = f->asInt();
  }
  // Sheet numbers are pixels of the texture; frames are kept in points.
  float toPoints = 1.0f / texture->getContentScaleFactor();
  bool allGood = true;
  for (const auto& [name, record] : frames->asValueMap()) {
    const ValueMap& f = record.asValueMap();
    Rect rect;
    bool rotated = false;
    float ox = 0.0f;
    float oy = 0.0f;
    float sw = 0.0f;
    float sh = 0.0f;
    bool ok = true;
    if (format == 0) {
      // A missing key reads as 0, so a format 0 record is not refused for lack of a number.
      auto num = [&](const char* key) {
        const Value* v = member(f, key);
        return v ? v->asFloat() : 0.0f;
      };
      rect = Rect(num("x"), num("y"), num("width"), num("height"));
      ox = num("offsetX");
      oy = num("offsetY");
      sw = num("originalWidth");
      sh = num("originalHeight");
      if (sw == 0.0f || sh == 0.0f) {
        sw = rect.size.width;
        sh = rect.size.height;
      }
    } else if (format == 1 || format == 2) {
      const Value* frame = member(f, "frame");
      // Only the rectangle decides whether the record is good. An absent or malformed offset stays
      // at zero, and a size left at zero is replaced further down.
      ok = frame && readRect(*frame, rect);
      if (const Value* v = member(f, "offset")) readPair(*v, ox, oy);
      if (const Value* v = member(f, "sourceSize")) readPair(*v, sw, sh);
      // Format 1 shares the other keys but takes no rotation, so its frames stay unrotated.
      if (format == 2) {
        if (const Value* v = member(f, "rotated")) rotated = v->asBool();
      }
    } else if (format == 3) {
      // Format 3 holds the same values under other keys.
      const Value* textureRect = member(f, "textureRect");
      ok = textureRect && readRect(*textureRect, rect);
      if (const Value* v = member(f, "spriteOffset")) readPair(*v, ox, oy);
      if (const Value* v = member(f, "spriteSourceSize")) readPair(*v, sw, sh);
      if (const Value* v = member(f, "textureRotated")) rotated = v->asBool();
    } else {
      // An unknown format fails for each record in turn, so nothing is added and each name is
      // logged.
      ok = false;
    }
    if (!ok) {
      logPrint(LogPriority::Error, kLogTag, "sprite sheet: frame \"%s\" cannot be read", name.c_str());
      allGood = false;
      // One bad record does not stop the rest, so a false result can still leave good frames in
      // the cache.
      continue;
    }
    // Without a usable original size the frame counts as untrimmed: a 60 by 40 rectangle gets an
    // original size of 60 by 40.
    if (sw <= 0.0f || sh <= 0.0f) {
      sw = rect.size.width;
      sh = rect.size.height;
    }
    Rect points(rect.origin.x * toPoints, rect.origin.y * toPoints, rect.size.width * toPoints,
                rect.size.height * toPoints);
    addSpriteFrame(SpriteFrame::create(texture, points, rotated, Vec2(ox * toPoints, oy * toPoints),
                                       Size(sw * toPoints, sh * toPoints)),
                   name);
  }
  return allGood;
}

bool SpriteFrameCache::addSpriteFramesWithFile(const std::string& plist) {
  return addSpriteFramesWithFile(plist, std::string());
}

bool SpriteFrameCache::addSpriteFramesWithFile(const std::string& plist, const std::string& textureFile) {
  // A sheet already loaded is not read again, even when a different textureFile is passed.
  if (isSheetLoaded(plist)) return true;
  if (!plistReader_) {
    logPrint(LogPriority::Error, kLogTag, "sprite sheet: no property-list reader to read %s", plist.c_str());
    return false;
  }
  ValueMap sheet = plistReader_(plist);
  if (sheet.empty()) {
    logPrint(LogPriority::Error, kLogTag, "sprite sheet: cannot read %s", plist.c_str());
    return false;
  }
  // The caller's texture file wins, then the name in the metadata, taken relative to the sheet's
  // directory, and last the sheet's own path with its extension changed: "ui/menu.plist" leads to
  // "ui/menu.png".
  std::string texturePath = textureFile;
  if (texturePath.empty()) {
    if (const Value* metadata = member(sheet, "metadata")) {
      if (const Value* name = member(metadata->asValueMap(), "textureFileName")) {
        texturePath = directoryOf(plist) + name->asString();
      }
    }
  }
  if (texturePath.empty()) {
    std::size_t dot = plist.find_last_of('.');
    texturePath = (dot == std::string::npos ? plist : plist.substr(0, dot)) + ".png";
  }
  Texture2D* texture = TextureCache::getInstance().addImage(texturePath);
  // Leaving before the sheet is recorded lets a later call try again.
  if (!texture) return false;
  addSpriteFramesWithDictionary(sheet, texture);
  loadedSheets_[plist] = true;
  return true;
}

void SpriteFrameCache::addSpriteFrame(SpriteFrame* frame, const std::string& name) {
  // A null frame is ignored and leaves an entry already under that name as it was.
  if (frame) storeRetained(frames_, name, frame);
}

SpriteFrame* SpriteFrameCache::getSpriteFrameByName(const std::string& name) const {
  auto found = frames_.find(name);
  if (found == frames_.end()) {
    logPrint(LogPriority::Warn, kLogTag, "sprite frame \"%s\" not found", name.c_str());
    return nullptr;
  }
  // Handed out without a new reference: a caller that keeps the frame must retain it, or it may go
  // when the cache drops it.
  return found->second;
}

void SpriteFrameCache::removeSpriteFrameByName(const std::string& name) { eraseRetained(frames_, name); }

void SpriteFrameCache::removeAll() {
  clearRetained(frames_);
  // Cleared together with the frames; otherwise the sheets would still count as loaded and their
  // frames could not be read in again.
  loadedSheets_.clear();
}

}  // namespace platform
