#pragma once
// A texture: its size in pixels, its size in points (pixels divided by the content scale
// factor it was made for) and an opaque handle owned by the texture backend (a GL name
// on the desktop, a counter in the headless backend).

#include <cstdint>
#include <memory>
#include <string>

#include "platform/base/Geometry.h"
#include "platform/base/Ref.h"

namespace platform {

class TextureBackendProtocol;

using TextureHandle = std::uintptr_t;

// What a backend reports for a texture it made.
struct TextureInfo {
  TextureHandle handle = 0;
  int pixelsWide = 0;
  int pixelsHigh = 0;
  bool premultipliedAlpha = true;
};

class Texture2D : public Ref {
 public:
  // Takes ownership of the backend texture: it is destroyed with this object.
  static Texture2D* create(const TextureInfo& info, std::shared_ptr<TextureBackendProtocol> backend,
                           float contentScaleFactor);
  ~Texture2D() override;

  TextureHandle getHandle() const { return info_.handle; }
  int getPixelsWide() const { return info_.pixelsWide; }
  int getPixelsHigh() const { return info_.pixelsHigh; }
  // Size in points: what a sprite showing the whole texture measures.
  Size getContentSize() const;
  float getContentScaleFactor() const { return contentScaleFactor_; }
  bool hasPremultipliedAlpha() const { return info_.premultipliedAlpha; }
  // The cache key (resolved path) or a name given by its creator; for logs.
  const std::string& getPath() const { return path_; }
  void setPath(std::string path) { path_ = std::move(path); }
  // Smooth (linear) or pixelated (nearest) sampling; the backend reads it when drawing.
  void setAntiAliased(bool on) { antiAliased_ = on; }
  bool isAntiAliased() const { return antiAliased_; }
  // The backend may replace its handle when the graphics context is recreated.
  void replaceInfo(const TextureInfo& info) { info_ = info; }
  TextureBackendProtocol* getBackend() const { return backend_.get(); }

 private:
  Texture2D() = default;
  TextureInfo info_;
  std::shared_ptr<TextureBackendProtocol> backend_;
  float contentScaleFactor_ = 1.0f;
  bool antiAliased_ = true;
  std::string path_;
};

}  // namespace platform
