/*
 * Keeps textures under integer handles and delays their upload until a draw or uploadDeferred asks
 * for it. An entry remembers its source, which is a path, an image or just a size, and upload
 * builds the GL object from that; recreateAll relies on this to refill a new context. loadFile
 * starts a decode on another thread when the file's size can be read up front, and the pixels are
 * collected later by finishDeferred. Worker threads only decode, while GL calls and the maps stay
 * with the calling thread.
 */
#include "platform/desktop/GlTextureBackend.h"

#include <chrono>

#include "platform/base/Log.h"
#include "platform/render/TextureFile.h"

namespace platform::desktop {

RgbaPixels toPremultipliedPixels(const Image& image) {
  RgbaPixels p;
  p.width = image.width;
  p.height = image.height;
  p.pixels = image.rgba;
  // GL reads width * height * 4 bytes, so a short buffer is filled up with zeros and a long one is
  // cut. Negative sizes count as 0, and the product is formed in std::size_t so that a large image
  // does not overflow int.
  p.pixels.resize(static_cast<std::size_t>(std::max(0, image.width)) * std::max(0, image.height) * 4, 0);
  if (!image.premultipliedAlpha) premultiplyAlpha(p);
  return p;
}

// Also runs on worker threads, so it uses neither GL nor the backend's maps. A failure shows as
// empty pixels with the reason in `error`.
GlTextureBackend::Decoded GlTextureBackend::decode(const std::string& path) {
  Decoded decoded;
  decoded.pixels = loadImageFile(path, &decoded.error);
  return decoded;
}

void GlTextureBackend::prefetchFiles(const std::vector<std::string>& paths) {
  for (const std::string& path : paths) {
    // A path has one pending decode at a time, even when several textures want it.
    if (prefetched_.count(path)) continue;
    prefetched_.emplace(path, std::async(std::launch::async, &GlTextureBackend::decode, path));
  }
}

bool GlTextureBackend::upload(Entry& entry) {
  // Lets loadFile store an entry before its pixels exist. finishDeferred clears the flag before it
  // comes back here for the real upload.
  if (entry.deferred) return true;
  if (!entry.path.empty()) {
    Decoded decoded;
    if (auto ahead = prefetched_.find(entry.path); ahead != prefetched_.end()) {
      // get() waits if the decode is still running and can be called only once, so the future is
      // erased right after it. A second texture with the same path then decodes the file itself.
      decoded = ahead->second.get();
      prefetched_.erase(ahead);
    } else {
      decoded = decode(entry.path);
    }
    const RgbaPixels& pixels = decoded.pixels;
    if (pixels.empty()) {
      logPrint(LogPriority::Error, kLogTag, "texture: cannot load %s: %s", entry.path.c_str(), decoded.error.c_str());
      return false;
    }
    entry.width = pixels.width;
    entry.height = pixels.height;
    entry.texture = GlTexture::create(pixels.width, pixels.height, pixels.pixels.data(), entry.linear);
    return entry.texture != nullptr;
  }
  if (!entry.image.empty()) {
    const RgbaPixels pixels = toPremultipliedPixels(entry.image);
    entry.width = pixels.width;
    entry.height = pixels.height;
    entry.texture = GlTexture::create(pixels.width, pixels.height, pixels.pixels.data(), entry.linear);
    return entry.texture != nullptr;
  }
  // With neither a path nor an image, the entry is a render target of the stored size.
  entry.target = GlRenderTarget::create(entry.width, entry.height);
  return entry.target != nullptr;
}

TextureHandle GlTextureBackend::store(Entry entry, TextureInfo& out) {
  // Handles count up, so the handle of a destroyed texture is not passed on to the next one.
  const TextureHandle handle = next_++;
  out.handle = handle;
  out.pixelsWide = entry.width;
  out.pixelsHigh = entry.height;
  out.premultipliedAlpha = true;
  entries_.emplace(handle, std::move(entry));
  return handle;
}

bool GlTextureBackend::loadFile(const std::string& path, TextureInfo& out) {
  Entry entry;
  entry.path = path;
  // With the size known, the caller can lay out at once while the decode runs, and a decoding
  // error shows up only at the later upload. Without it the file is decoded here, so a failure is
  // returned directly.
  if (readTextureFileSize(path, entry.width, entry.height)) {
    entry.deferred = true;
    prefetchFiles({path});
  }
  if (!upload(entry)) return false;
  store(std::move(entry), out);
  return true;
}

bool GlTextureBackend::createFromImage(const Image& image, TextureInfo& out) {
  if (image.empty()) return false;
  Entry entry;
  entry.image = image;
  if (!upload(entry)) return false;
  store(std::move(entry), out);
  return true;
}

// The handle stays the same, but a new size means a new GL texture and so a new name. Render
// targets and textures still deferred have no `texture` yet and are refused.
bool GlTextureBackend::updateFromImage(const Image& image, TextureInfo& inOut) {
  auto it = entries_.find(inOut.handle);
  if (it == entries_.end() || image.empty() || !it->second.texture) return false;
  Entry& entry = it->second;
  const RgbaPixels pixels = toPremultipliedPixels(image);
  if (pixels.width == entry.width && pixels.height == entry.height) {
    entry.texture->update(0, 0, pixels.width, pixels.height, pixels.pixels.data());
  } else {
    entry.texture = GlTexture::create(pixels.width, pixels.height, pixels.pixels.data(), entry.linear);
    if (!entry.texture) return false;
  }
  // The image replaces the path as the entry's source, so a recreated context gets these pixels
  // and not the file's.
  entry.image = image;
  entry.path.clear();
  entry.width = pixels.width;
  entry.height = pixels.height;
  inOut.pixelsWide = pixels.width;
  inOut.pixelsHigh = pixels.height;
  inOut.premultipliedAlpha = true;
  return true;
}

bool GlTextureBackend::createRenderTarget(int pixelsWide, int pixelsHigh, TextureInfo& out) {
  if (pixelsWide <= 0 || pixelsHigh <= 0) return false;
  Entry entry;
  entry.width = pixelsWide;
  entry.height = pixelsHigh;
  if (!upload(entry)) return false;
  store(std::move(entry), out);
  return true;
}

bool GlTextureBackend::finishDeferred(Entry& entry) {
  // Cleared first, since upload returns at once for a deferred entry. It stays cleared after a
  // failure, so a broken file is not tried again at each draw.
  entry.deferred = false;
  const int width = entry.width;
  const int height = entry.height;
  if (!upload(entry)) return false;
  if (entry.width != width || entry.height != height) {
    // The scene laid out with the header's size; a file changed under us draws as nothing.
    logPrint(LogPriority::Error, kLogTag, "texture: %s changed size while loading", entry.path.c_str());
    entry.texture.reset();
    entry.width = width;
    entry.height = height;
    return false;
  }
  return true;
}

// Uploads up to `atMost` textures whose decode is done and returns how many still wait, which lets
// a caller spread the work over frames. With a limit of 2 and five deferred textures, three of
// them decoded, it uploads two and returns 3. A failed upload uses up the limit too.
std::size_t GlTextureBackend::uploadDeferred(std::size_t atMost) {
  std::size_t left = 0;
  for (auto& [handle, entry] : entries_) {
    if (!entry.deferred) continue;
    auto ahead = prefetched_.find(entry.path);
    const bool ready =
        ahead == prefetched_.end() || ahead->second.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
    if (atMost > 0 && ready) {
      --atMost;
      finishDeferred(entry);
    } else {
      ++left;
    }
  }
  return left;
}

std::size_t GlTextureBackend::deferredTextures() const {
  std::size_t n = 0;
  for (const auto& [handle, entry] : entries_) n += entry.deferred ? 1 : 0;
  return n;
}

void GlTextureBackend::destroy(const TextureInfo& info) {
  auto it = entries_.find(info.handle);
  if (it == entries_.end()) return;
  // A decode nobody will take is waited for here, not left holding its pixels.
  if (it->second.deferred) prefetched_.erase(it->second.path);
  entries_.erase(it);
}

// The first request for a deferred texture uploads it here and may wait for its decode. 0 means an
// unknown handle or a failed load.
GLuint GlTextureBackend::glName(TextureHandle handle) {
  auto it = entries_.find(handle);
  if (it == entries_.end()) return 0;
  if (it->second.deferred) finishDeferred(it->second);
  if (it->second.texture) return it->second.texture->id();
  return it->second.target ? it->second.target->texture().id() : 0;
}

void GlTextureBackend::applyFilter(TextureHandle handle, bool linear) {
  auto it = entries_.find(handle);
  if (it == entries_.end() || it->second.linear == linear) return;
  // Stored in the entry as well, so a file or image uploaded later starts with this filter.
  it->second.linear = linear;
  if (it->second.texture) it->second.texture->setLinearFilter(linear);
  if (it->second.target) it->second.target->texture().setLinearFilter(linear);
}

GlRenderTarget* GlTextureBackend::renderTarget(TextureHandle handle) const {
  auto it = entries_.find(handle);
  return it == entries_.end() ? nullptr : it->second.target.get();
}

void GlTextureBackend::abandonAll() {
  for (auto& [handle, entry] : entries_) {
    if (entry.texture) entry.texture->abandon();
    if (entry.target) entry.target->abandon();
  }
}

// Expects abandonAll to have run, so the resets below delete nothing in the new context. Files are
// decoded again on this thread, while render targets come back with undefined contents and have to
// be redrawn.
void GlTextureBackend::recreateAll() {
  for (auto& [handle, entry] : entries_) {
    if (entry.deferred) continue;  // its first draw uploads it, on this context
    entry.texture.reset();
    entry.target.reset();
    upload(entry);
  }
}

}  // namespace platform::desktop
