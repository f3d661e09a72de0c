#pragma once
// Where textures come from. The desktop backend decodes files with SDL2_image and
// uploads them to GL; the headless backend only learns sizes (PNG header) and hands
// out counters, so scenes can be built and laid out without a graphics context.

#include <string>
#include <vector>

#include "platform/render/Image.h"
#include "platform/render/Texture2D.h"

namespace platform {

class TextureBackendProtocol {
 public:
  virtual ~TextureBackendProtocol() = default;
  // Loads the picture file at an already resolved path; false when it cannot be read.
  virtual bool loadFile(const std::string& path, TextureInfo& out) = 0;
  // Starts decoding picture files (resolved paths) ahead of their loadFile, so several
  // large files decode at once; a backend without pixels has nothing to do.
  virtual void prefetchFiles(const std::vector<std::string>& paths) {}
  // A backend that leaves the pixels of some files for their first draw hands over
  // those whose decode has finished, at most `atMost`, without waiting; returns how
  // many are still left. Idle frames call it so no later frame pays for them.
  virtual std::size_t uploadDeferred(std::size_t atMost) { return 0; }
  // Makes a texture of an image (labels, generated pictures).
  virtual bool createFromImage(const Image& image, TextureInfo& out) = 0;
  // Replaces the pixels of an existing texture of another size or content (labels
  // changing their text reuse their texture).
  virtual bool updateFromImage(const Image& image, TextureInfo& inOut) = 0;
  // Makes an empty texture that can be drawn into (render textures).
  virtual bool createRenderTarget(int pixelsWide, int pixelsHigh, TextureInfo& out) = 0;
  virtual void destroy(const TextureInfo& info) = 0;
};

// The headless backend: file sizes from the headers of texture files, PNG and JPEG
// files (or a fixed size for anything else that exists), no pixels.
class HeadlessTextureBackend : public TextureBackendProtocol {
 public:
  // Size given to readable files of no known kind (test fakes).
  explicit HeadlessTextureBackend(int fallbackWide = 64, int fallbackHigh = 64);

  bool loadFile(const std::string& path, TextureInfo& out) override;
  bool createFromImage(const Image& image, TextureInfo& out) override;
  bool updateFromImage(const Image& image, TextureInfo& inOut) override;
  bool createRenderTarget(int pixelsWide, int pixelsHigh, TextureInfo& out) override;
  void destroy(const TextureInfo& info) override;

  int liveTextures() const { return live_; }

 private:
  int fallbackWide_;
  int fallbackHigh_;
  TextureHandle next_ = 1;
  int live_ = 0;
};

// The size of a PNG file from its header; false when the file is not a readable PNG.
bool readPngSize(const std::string& path, int& width, int& height);
// The size of a JPEG file from its first start-of-frame segment; false when there is none.
bool readJpegSize(const std::string& path, int& width, int& height);

}  // namespace platform
