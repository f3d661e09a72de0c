#pragma once
// Textures by path. A name is resolved to a full path by the path resolver (the file
// layer's search paths, installed at start-up; identity by default) and loaded once
// through the texture backend; later lookups return the same texture.

#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/render/Texture2D.h"
#include "platform/render/TextureBackendProtocol.h"

namespace platform {

class TextureCache {
 public:
  using PathResolver = std::function<std::string(const std::string& name)>;

  static TextureCache& getInstance();

  // Installs the backend (the cache starts with the headless one). Textures already
  // cached keep the backend that made them; call removeAllTextures() first when
  // switching for real.
  void setBackend(std::shared_ptr<TextureBackendProtocol> backend);
  TextureBackendProtocol& getBackend() const { return *backend_; }
  const std::shared_ptr<TextureBackendProtocol>& getBackendPointer() const { return backend_; }
  // A texture made from an image but not cached (labels own theirs); null on failure.
  Texture2D* createTexture(const Image& image);
  // An empty drawable texture of the given size in pixels (render textures).
  Texture2D* createRenderTarget(int pixelsWide, int pixelsHigh);
  void setPathResolver(PathResolver resolver);

  // The texture of a picture file, loaded on first use; null (and a log line) when the
  // file cannot be loaded. The cache holds a reference.
  Texture2D* addImage(const std::string& name);
  // Lets the backend decode these files at once ahead of their addImage (start-up's
  // sprite sheets); names already cached are skipped.
  void prefetchImages(const std::vector<std::string>& names);
  // Caches a texture made from an image under a key of the caller's choice.
  Texture2D* addImage(const Image& image, const std::string& key);
  Texture2D* getTextureForKey(const std::string& name) const;
  void removeTexture(Texture2D* texture);
  void removeTextureForKey(const std::string& name);
  // Drops textures nobody but the cache holds.
  void removeUnusedTextures();
  void removeAllTextures();
  std::size_t size() const { return textures_.size(); }

  // Texture size in pixels is divided by this to get points; the director keeps it in
  // step with its content scale factor.
  void setContentScaleFactor(float factor) { contentScaleFactor_ = factor; }
  float getContentScaleFactor() const { return contentScaleFactor_; }

 private:
  TextureCache();
  std::string resolve(const std::string& name) const;

  std::shared_ptr<TextureBackendProtocol> backend_;
  PathResolver resolver_;
  std::unordered_map<std::string, Texture2D*> textures_;  // full path -> retained texture
  float contentScaleFactor_ = 1.0f;
};

}  // namespace platform
