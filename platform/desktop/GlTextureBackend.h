#pragma once
// Textures on the GL context: files decoded by SDL2_image, images from labels and
// generated pictures, and render targets. Handles are this backend's own numbers, so
// they survive a context loss: every texture remembers where it came from and is made
// again by recreateAll().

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

  // 0 for an unknown handle.
  GLuint glName(TextureHandle handle) const;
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
  };
  bool upload(Entry& entry);
  TextureHandle store(Entry entry, TextureInfo& out);

  struct Decoded {
    RgbaPixels pixels;
    std::string error;
  };
  static Decoded decode(const std::string& path);

  std::unordered_map<TextureHandle, Entry> entries_;
  std::unordered_map<std::string, std::future<Decoded>> prefetched_;
  TextureHandle next_ = 1;
};

// Pixels in the form textures take (premultiplied); a straight-alpha image is converted.
RgbaPixels toPremultipliedPixels(const Image& image);

}  // namespace platform::desktop
