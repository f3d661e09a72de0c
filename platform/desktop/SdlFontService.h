#pragma once
// The engine's font service on SDL2_ttf: measures in points (laid out at the content
// scale so small sizes stay exact) and rasterises labels into premultiplied images.
// Results are cached by (text, font definition, scale), so a label that does not change
// is never drawn twice, even when asked again.

#include <list>
#include <map>
#include <memory>
#include <string>
#include <tuple>

#include "platform/desktop/SdlTextRasteriser.h"
#include "platform/scene/FontService.h"

namespace platform::desktop {

class SdlFontService final : public FontServiceProtocol {
 public:
  // `resolve` turns a font name into a file path ("" when there is none); by default
  // the file layer's search paths, trying "fonts/<name>" too.
  explicit SdlFontService(SdlTextRasteriser::PathResolver resolve = {}, float measureScale = 4.0f);

  TextMetrics measure(const std::string& utf8, const FontDefinition& font) override;
  bool rasterize(const std::string& utf8, const FontDefinition& font, float scale, Image& out) override;

  // Texts actually drawn (cache misses).
  long rasterisedCount() const { return rasteriser_.rasterisedCount(); }
  std::size_t cachedImages() const { return images_.size(); }
  std::size_t cachedBytes() const { return cachedBytes_; }  // at most a few megabytes
  void clearCache();

 private:
  using Key = std::tuple<std::string, std::string, float, float>;  // text, font key, size, scale
  TextStyle styleFor(const FontDefinition& font, float scale, const std::string& file) const;
  std::string fontFile(const std::string& fontName);
  static std::string definitionKey(const FontDefinition& font);

  SdlTextRasteriser::PathResolver resolve_;
  SdlTextRasteriser rasteriser_;
  float measureScale_;
  std::map<std::string, std::string> fontFiles_;  // font name -> file path ("" if none)
  std::map<std::pair<std::string, std::string>, TextMetrics> metrics_;
  std::map<Key, std::pair<Image, std::list<Key>::iterator>> images_;
  std::list<Key> recent_;  // most recent first
  std::size_t cachedBytes_ = 0;  // pixels held by images_
  EstimatedFontService fallback_;
};

}  // namespace platform::desktop
