#pragma once
// A picture in a texture: the rectangle it takes (in points), whether the packer
// turned it a quarter turn, and its untrimmed size with the offset of the trimmed part
// from the centre, so trimmed frames still lay out at their original size.

#include <string>
#include <functional>
#include <unordered_map>

#include "platform/base/Geometry.h"
#include "platform/base/Ref.h"
#include "platform/base/Value.h"
#include "platform/render/Texture2D.h"

namespace platform {

class SpriteFrame : public Ref {
 public:
  // The whole texture.
  static SpriteFrame* create(Texture2D* texture);
  static SpriteFrame* create(Texture2D* texture, const Rect& rect);
  // rect in points; rotated: stored turned 90 degrees clockwise in the texture.
  static SpriteFrame* create(Texture2D* texture, const Rect& rect, bool rotated, const Vec2& offset,
                             const Size& originalSize);
  ~SpriteFrame() override;

  Texture2D* getTexture() const { return texture_; }
  const Rect& getRect() const { return rect_; }
  bool isRotated() const { return rotated_; }
  const Vec2& getOffset() const { return offset_; }
  const Size& getOriginalSize() const { return originalSize_; }
  SpriteFrame* clone() const;

 private:
  SpriteFrame() = default;
  Texture2D* texture_ = nullptr;  // retained
  Rect rect_;
  bool rotated_ = false;
  Vec2 offset_;
  Size originalSize_;
};

// Frames by name. Sheets come in the texture-packer property-list layout: "frames"
// (name -> frame record) and "metadata" ("format" 0 to 3, "textureFileName").
class SpriteFrameCache {
 public:
  // Reads a property list file into a value map (the file layer installs it).
  using PlistReader = std::function<ValueMap(const std::string& path)>;

  static SpriteFrameCache& getInstance();

  void setPlistReader(PlistReader reader) { plistReader_ = std::move(reader); }
  // Loads "pack-N.plist" and its texture (the metadata's file name, else the same name
  // with ".png", next to the sheet). Loading a sheet twice does nothing. False when the
  // file or its texture cannot be read.
  bool addSpriteFramesWithFile(const std::string& plist);
  bool addSpriteFramesWithFile(const std::string& plist, const std::string& textureFile);
  // The frames of an already read sheet on a given texture.
  bool addSpriteFramesWithDictionary(const ValueMap& sheet, Texture2D* texture);
  bool isSheetLoaded(const std::string& plist) const { return loadedSheets_.count(plist) != 0; }
  void addSpriteFrame(SpriteFrame* frame, const std::string& name);
  // Null (and a log line) when no frame has the name.
  SpriteFrame* getSpriteFrameByName(const std::string& name) const;
  void removeSpriteFrameByName(const std::string& name);
  void removeAll();
  std::size_t size() const { return frames_.size(); }

 private:
  SpriteFrameCache() = default;
  std::unordered_map<std::string, SpriteFrame*> frames_;  // retained
  std::unordered_map<std::string, bool> loadedSheets_;
  PlistReader plistReader_;
};

}  // namespace platform
