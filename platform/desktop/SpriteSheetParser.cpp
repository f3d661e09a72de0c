/*
 * Turns a sprite sheet's property list, already read into a ValueMap, into a SheetDescription.
 * parseSpriteSheet takes the format number from the metadata first, because readFrame needs it to
 * choose the keys and the form of the values. Format 0 holds plain numbers; the others hold text
 * such as "{{2,3},{40,50}}", which parseRect and parsePoint read.
 */
#include "platform/desktop/SpriteSheetParser.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace platform::desktop {
namespace {

const Value* find(const ValueMap& map, const char* key) {
  auto it = map.find(key);
  return it == map.end() ? nullptr : &it->second;
}

float number(const ValueMap& map, const char* key) {
  const Value* v = find(map, key);
  return v ? v->asFloat() : 0.0f;
}

bool readFrame(const std::string& name, const ValueMap& f, int format, SheetFrame& out) {
  out.name = name;
  if (format == 0) {  // numbers, no rotation
    out.rect = Rect(number(f, "x"), number(f, "y"), number(f, "width"), number(f, "height"));
    out.offset = {number(f, "offsetX"), number(f, "offsetY")};
    // A missing or zero original size falls back to the frame's own size, and a negative one loses
    // its sign.
    const float ow = number(f, "originalWidth"), oh = number(f, "originalHeight");
    out.sourceSize = {ow != 0 ? std::fabs(ow) : out.rect.size.width, oh != 0 ? std::fabs(oh) : out.rect.size.height};
    return out.rect.size.width > 0 && out.rect.size.height > 0;
  }
  const bool v3 = format == 3;
  const Value* rect = find(f, v3 ? "textureRect" : "frame");
  const Value* offset = find(f, v3 ? "spriteOffset" : "offset");
  const Value* source = find(f, v3 ? "spriteSourceSize" : "sourceSize");
  const Value* rotated = find(f, v3 ? "textureRotated" : "rotated");
  if (!rect || !parseRect(rect->asString(), out.rect)) return false;
  // A missing offset is left at its default, but one that is present and unreadable rejects the
  // frame.
  if (offset && !parsePoint(offset->asString(), out.offset)) return false;
  // Serves as the untrimmed size when the source size is missing.
  Vec2 size{out.rect.size.width, out.rect.size.height};
  if (source && !parsePoint(source->asString(), size)) return false;
  out.sourceSize = {size.x, size.y};
  // Format 1 is read as unrotated even if it has the key.
  out.rotated = format >= 2 && rotated && rotated->asBool();
  return out.rect.size.width > 0 && out.rect.size.height > 0;
}

}  // namespace

bool parsePoint(const std::string& text, Vec2& out) {
  float x = 0, y = 0;
  // Spaces in the pattern match any run of white space, including none. out is written only once
  // both numbers are read.
  if (std::sscanf(text.c_str(), " { %f , %f }", &x, &y) != 2) return false;
  out = {x, y};
  return true;
}

bool parseRect(const std::string& text, Rect& out) {
  float x = 0, y = 0, w = 0, h = 0;
  if (std::sscanf(text.c_str(), " { { %f , %f } , { %f , %f } }", &x, &y, &w, &h) != 4) return false;
  out = Rect(x, y, w, h);
  return true;
}

SheetDescription parseSpriteSheet(const ValueMap& plist, int* errors) {
  SheetDescription sheet;
  int bad = 0;
  if (const Value* meta = find(plist, "metadata")) {
    const ValueMap& m = meta->asValueMap();
    if (const Value* f = find(m, "format")) sheet.format = f->asInt();
    if (const Value* t = find(m, "textureFileName")) sheet.textureFileName = t->asString();
  }
  if (const Value* frames = find(plist, "frames")) {
    for (const auto& [name, value] : frames->asValueMap()) {
      SheetFrame frame;
      if (value.getType() == Value::Type::Map && readFrame(name, value.asValueMap(), sheet.format, frame))
        sheet.frames.push_back(std::move(frame));
      else
        ++bad;
    }
  }
  std::sort(sheet.frames.begin(), sheet.frames.end(),
            [](const SheetFrame& a, const SheetFrame& b) { return a.name < b.name; });
  // Set to 0 when no frame failed, so the caller need not clear it first.
  if (errors) *errors = bad;
  return sheet;
}

}  // namespace platform::desktop
