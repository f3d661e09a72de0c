#pragma once
// Textures on the GL context: picture files, images from labels and generated
// pictures, and render targets. Handles are this backend's own numbers, so they
// survive a context loss: every texture remembers where it came from and is made
// again by recreateAll().
//
// A texture file (TextureFile.h, the sprite sheets) is loaded in two halves: loadFile
// reads its header (the size is all the scene needs) and starts decoding it on a
// thread of its own; the pixels go to GL when the texture is first drawn (glName) or
// handed over early by uploadDeferred(). A start-up thus pays only for the sheets its
// first frames draw, and the rest decode meanwhile. A payload found damaged then is
// logged and the texture draws as nothing.

#include <future>
#include <memory>
#include <string>
#include <unordered_map>

#include "platform/desktop/GlTexture.h"
#include "platform/render/TextureBackendProtocol.h"

namespace platform::desktop {

class GlTextureBackend final : public TextureBackendProtocol {
 public:
  bool loadFile(const std::string& path, TextureInfo& out) override;
  // Decodes each file on a thread of its own; loadFile of that path then only uploads.
  void prefetchFiles(const std::vector<std::string>& paths) override;
  bool createFromImage(const Image& image, TextureInfo& out) override;
  bool updateFromImage(const Image& image, TextureInfo& inOut) override;
  bool createRenderTarget(int pixelsWide, int pixelsHigh, TextureInfo& out) override;
  void destroy(const TextureInfo& info) override;

  // 0 for an unknown handle. Uploads a deferred texture file first (waiting for its decode).
  GLuint glName(TextureHandle handle);
  // Uploads deferred textures whose decode has finished, at most `atMost`, without
  // waiting for any; returns how many deferred textures are left.
  std::size_t uploadDeferred(std::size_t atMost) override;
  std::size_t deferredTextures() const;
  // Applies the texture's sampling when it changed since the last draw.
  void applyFilter(TextureHandle handle, bool linear);
  GlRenderTarget* renderTarget(TextureHandle handle) const;
  std::size_t liveTextures() const { return entries_.size(); }

  // The context is gone: forget every GL object without deleting it.
  void abandonAll();
  // On the new context: upload every texture again (render targets come back cleared).
  void recreateAll();

 private:
  struct Entry {
    std::unique_ptr<GlTexture> texture;  // files and images
    std::unique_ptr<GlRenderTarget> target;  // render targets
    std::string path;  // source file, or empty
    Image image;  // source pixels of image textures
    int width = 0, height = 0;
    bool linear = true;
    bool deferred = false;  // a texture file whose pixels are not on GL yet
  };
  bool finishDeferred(Entry& entry);
  bool upload(Entry& entry);
  TextureHandle store(Entry entry, TextureInfo& out);

  struct Decoded {
    RgbaPixels pixels;
    std::string error;
  };
  static Decoded decode(const std::string& path);

  std::unordered_map<TextureHandle, Entry> entries_;
  std::unordered_map<std::string, std::future<Decoded>> prefetched_;  // path -> decode under way
  TextureHandle next_ = 1;
};

// Pixels in the form textures take (premultiplied); a straight-alpha image is converted.
RgbaPixels toPremultipliedPixels(const Image& image);

}  // namespace platform::desktop
