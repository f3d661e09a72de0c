/*
 * Shares textures by key, so a picture is loaded once and later requests get the same object. File
 * pictures are stored under their resolved path and generated ones under the caller's key, and the
 * cache holds one reference to each. createTexture() and createRenderTarget() use the same backend
 * but store nothing, so their callers must retain the result to keep it.
 */
#include "platform/render/TextureCache.h"

#include "platform/base/Log.h"

namespace platform {

TextureCache& TextureCache::getInstance() {
  // Never destroyed (see releaseSharedCaches): its textures are released, not lost.
  static TextureCache* cache = new TextureCache();
  return *cache;
}

TextureCache::TextureCache() : backend_(std::make_shared<HeadlessTextureBackend>()) {}

// Textures already made keep their own pointer to the backend that created them.
void TextureCache::setBackend(std::shared_ptr<TextureBackendProtocol> backend) {
  backend_ = backend ? std::move(backend) : std::make_shared<HeadlessTextureBackend>();
}

void TextureCache::setPathResolver(PathResolver resolver) { resolver_ = std::move(resolver); }

// An empty answer from the resolver means not found, and the name is then used unchanged.
std::string TextureCache::resolve(const std::string& name) const {
  if (resolver_) {
    std::string full = resolver_(name);
    if (!full.empty()) return full;
  }
  return name;
}

Texture2D* TextureCache::addImage(const std::string& name) {
  if (name.empty()) return nullptr;
  std::string path = resolve(name);
  // The lookup uses the resolved path, so two names leading to one file share a texture.
  if (auto found = textures_.find(path); found != textures_.end()) return found->second;
  TextureInfo info;
  if (!backend_->loadFile(path, info)) {
    logPrint(LogPriority::Error, kLogTag, "texture: cannot load \"%s\"", name.c_str());
    return nullptr;
  }
  Texture2D* texture = Texture2D::create(info, backend_, contentScaleFactor_);
  texture->setPath(path);
  // The new texture is autoreleased, so the cache needs this reference of its own. Failed loads
  // are not stored, and a later call tries again.
  texture->retain();
  textures_[path] = texture;
  return texture;
}

void TextureCache::prefetchImages(const std::vector<std::string>& names) {
  std::vector<std::string> paths;
  for (const std::string& name : names) {
    std::string path = resolve(name);
    if (!name.empty() && !textures_.count(path)) paths.push_back(std::move(path));
  }
  if (!paths.empty()) backend_->prefetchFiles(paths);
}

Texture2D* TextureCache::addImage(const Image& image, const std::string& key) {
  // A known key returns the stored texture and the given image is ignored.
  if (auto found = textures_.find(key); found != textures_.end()) return found->second;
  Texture2D* texture = createTexture(image);
  if (!texture) return nullptr;
  texture->setPath(key);
  texture->retain();
  textures_[key] = texture;
  return texture;
}

Texture2D* TextureCache::createTexture(const Image& image) {
  TextureInfo info;
  if (!backend_->createFromImage(image, info)) return nullptr;
  return Texture2D::create(info, backend_, contentScaleFactor_);
}

Texture2D* TextureCache::createRenderTarget(int pixelsWide, int pixelsHigh) {
  TextureInfo info;
  if (!backend_->createRenderTarget(pixelsWide, pixelsHigh, info)) return nullptr;
  return Texture2D::create(info, backend_, contentScaleFactor_);
}

Texture2D* TextureCache::getTextureForKey(const std::string& name) const {
  auto found = textures_.find(name);
  // The plain name is tried first because generated textures are stored under unresolved keys.
  if (found == textures_.end()) found = textures_.find(resolve(name));
  return found == textures_.end() ? nullptr : found->second;
}

void TextureCache::removeTexture(Texture2D* texture) {
  for (auto it = textures_.begin(); it != textures_.end(); ++it) {
    if (it->second == texture) {
      it->second->release();
      textures_.erase(it);
      return;
    }
  }
}

void TextureCache::removeTextureForKey(const std::string& name) {
  if (!eraseRetained(textures_, name)) eraseRetained(textures_, resolve(name));
}

void TextureCache::removeUnusedTextures() {
  for (auto it = textures_.begin(); it != textures_.end();) {
    // A count of 1 means that only the cache still holds the texture.
    if (it->second->getReferenceCount() == 1) {
      it->second->release();
      it = textures_.erase(it);
    } else {
      ++it;
    }
  }
}

void TextureCache::removeAllTextures() { clearRetained(textures_); }

}  // namespace platform
