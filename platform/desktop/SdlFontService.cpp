/*
 * Measures and draws label text, keeping the two in agreement. measure() lays the text out
 * enlarged by measureScale_ and divides the result back to points; rasterize() calls measure()
 * first, then draws at the requested scale into a block of exactly that measured size. Both
 * resolve the font name through fontFile() and convert points to pixels through styleFor(). Font
 * paths, metrics and pictures are cached separately, and recent_ orders the pictures so the least
 * recently used go first.
 */
#include "platform/desktop/SdlFontService.h"

#include <cmath>
#include <sstream>

#include "platform/base/Log.h"
#include "platform/files/FileLayer.h"

namespace platform::desktop {
namespace {

// Limits the number of pictures, which matters for many short texts that stay far below the byte
// limit.
constexpr std::size_t kMaxCachedImages = 256;
// Pictures of long texts at the content scale run to hundreds of kilobytes each: the
// cache holds the most recent within this many bytes too, so it stops growing early.
constexpr std::size_t kMaxCachedBytes = 8u << 20;
constexpr std::size_t kMaxCachedMetrics = 2048;
const char* const kDefaultFont = "DejaVuSans.ttf";
const char* const kDefaultBoldFont = "DejaVuSans-Bold.ttf";

TextRgba rgba(Color4B c) { return {c.r, c.g, c.b, c.a}; }

// "ui/Title.ttf" gives "Title.ttf"; a name without a slash comes back whole.
std::string baseName(const std::string& path) {
  const auto slash = path.find_last_of('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

}  // namespace

// The rasteriser gets a resolver that returns its argument, because styles already carry the path
// fontFile() found. A measureScale that is not positive becomes 1, since measure() divides by it.
SdlFontService::SdlFontService(SdlTextRasteriser::PathResolver resolve, float measureScale)
    : resolve_(resolve ? std::move(resolve) : SdlTextRasteriser::PathResolver([](const std::string& name) {
        const FileLayer& files = FileLayer::getInstance();
        // The name is tried as given, then under fonts/, then bare: "ui/Title.ttf",
        // "fonts/Title.ttf", "Title.ttf".
        std::string path = files.fullPathForFilename(name);
        if (path.empty()) path = files.fullPathForFilename("fonts/" + baseName(name));
        if (path.empty()) path = files.fullPathForFilename(baseName(name));
        return path;
      })),
      rasteriser_([](const std::string& path) { return path; }),
      measureScale_(measureScale > 0 ? measureScale : 1.0f) {}

std::string SdlFontService::fontFile(const std::string& fontName) {
  auto it = fontFiles_.find(fontName);
  if (it != fontFiles_.end()) return it->second;
  std::string path;
  // ".tt" covers both .ttf and .ttc. Other names are taken as family names and go straight to the
  // bundled faces.
  const bool isFile = fontName.find(".tt") != std::string::npos || fontName.find(".otf") != std::string::npos;
  if (isFile) path = resolve_(fontName);
  if (path.empty()) {
    // A family name (or a missing file): the bundled sans face, bold when asked for.
    const bool bold = fontName.find("Bold") != std::string::npos || fontName.find("bold") != std::string::npos;
    path = resolve_(bold ? kDefaultBoldFont : kDefaultFont);
    if (isFile)
      logPrint(LogPriority::Warn, kLogTag, "text: font %s not found, using %s", fontName.c_str(), kDefaultFont);
  }
  // An empty result is remembered too, so a font file added later is not noticed until
  // clearCache().
  fontFiles_[fontName] = path;
  return path;
}

// Builds the text that stands for a font in the cache keys. Each font field styleFor() reads must
// appear here, or two fonts differing only in that field would share one picture.
std::string SdlFontService::definitionKey(const FontDefinition& f) {
  std::ostringstream k;
  k << f.fontName << '|' << f.fontSize << '|' << int(f.color.r) << ',' << int(f.color.g) << ',' << int(f.color.b) << ','
    << int(f.color.a) << '|' << int(f.hAlignment) << int(f.vAlignment) << '|' << f.area.width << 'x' << f.area.height
    << '|' << int(f.overflow) << '|' << f.shadowEnabled << int(f.shadowColor.r) << ',' << int(f.shadowColor.g) << ','
    << int(f.shadowColor.b) << ',' << int(f.shadowColor.a) << ',' << f.shadowOffset.x << ',' << f.shadowOffset.y << '|'
    << f.outlineEnabled << int(f.outlineColor.r) << ',' << int(f.outlineColor.g) << ',' << int(f.outlineColor.b) << ','
    << int(f.outlineColor.a) << ',' << f.outlineSize << '|' << f.lineSpacing;
  return k.str();
}

// Converts a definition in points to whole pixels at the given scale: size 12 at scale 4 becomes
// 48. The minimum of 1 keeps a tiny font from rounding to size 0.
TextStyle SdlFontService::styleFor(const FontDefinition& font, float scale, const std::string& file) const {
  TextStyle s;
  s.fontFile = file;
  s.fontSize = std::max(1, static_cast<int>(std::lround(font.fontSize * scale)));
  s.colour = rgba(font.color);
  s.hAlign = static_cast<TextHAlign>(font.hAlignment);
  s.vAlign = static_cast<TextVAlign>(font.vAlignment);
  s.areaWidth = static_cast<int>(std::lround(font.area.width * scale));
  s.areaHeight = static_cast<int>(std::lround(font.area.height * scale));
  // Shrinking needs a bound, so it is off when the area has neither width nor height.
  s.shrinkToFit = font.overflow == TextOverflow::Shrink && (s.areaWidth > 0 || s.areaHeight > 0);
  if (font.outlineEnabled && font.outlineSize > 0) {
    // An enabled outline stays visible: 0.2 points at scale 1 would round to 0 and is raised to 1.
    s.outline = std::max(1, static_cast<int>(std::lround(font.outlineSize * scale)));
    s.outlineColour = rgba(font.outlineColor);
  }
  if (font.shadowEnabled) {
    s.shadow = true;
    s.shadowX = static_cast<int>(std::lround(font.shadowOffset.x * scale));
    s.shadowY = static_cast<int>(std::lround(font.shadowOffset.y * scale));
    s.shadowColour = rgba(font.shadowColor);
  }
  s.lineSpacing = static_cast<int>(std::lround(font.lineSpacing * scale));
  return s;
}

TextMetrics SdlFontService::measure(const std::string& utf8, const FontDefinition& font) {
  const auto key = std::make_pair(utf8, definitionKey(font));
  if (auto it = metrics_.find(key); it != metrics_.end()) return it->second;
  const std::string file = fontFile(font.fontName);
  const TextStyle style = styleFor(font, measureScale_, file);
  const TextLayout layout = file.empty() ? TextLayout{} : rasteriser_.layout(utf8, style);
  // Without a font file or a valid layout the estimate is returned, and it is not cached, so the
  // next call tries again.
  if (!layout.valid) return fallback_.measure(utf8, font);

  TextMetrics m;
  const float k = 1.0f / measureScale_;
  // Rounded up to whole points so the text is not cut: 130 pixels at scale 4 are 32.5 points,
  // reported as 33.
  m.textSize = {std::ceil(layout.blockWidth() * k), std::ceil(layout.blockHeight() * k)};
  m.size = m.textSize;
  // A fixed area overrides the text's own extent in size, while textSize keeps the real one.
  if (font.area.width > 0) m.size.width = font.area.width;
  if (font.area.height > 0) m.size.height = font.area.height;
  for (int w : layout.lineWidths) m.lineWidths.push_back(w * k);
  m.lineHeight = layout.lineHeight * k;
  m.fontSize = layout.fontSize * k;
  // Metrics have no usage order, so a full cache is emptied as a whole.
  if (metrics_.size() >= kMaxCachedMetrics) metrics_.clear();
  metrics_.emplace(key, m);
  return m;
}

bool SdlFontService::rasterize(const std::string& utf8, const FontDefinition& font, float scale, Image& out) {
  // Written as a negation so that NaN is refused along with zero and negative scales.
  if (!(scale > 0)) return false;
  const Key key{utf8, definitionKey(font), font.fontSize, scale};
  if (auto it = images_.find(key); it != images_.end()) {
    // splice() moves the node to the front without invalidating iterators, so the one stored in
    // images_ stays valid.
    recent_.splice(recent_.begin(), recent_, it->second.second);
    out = it->second.first;
    return true;
  }
  const std::string file = fontFile(font.fontName);
  if (file.empty()) return false;
  const TextMetrics metrics = measure(utf8, font);
  TextStyle style = styleFor(font, scale, file);
  // The picture is exactly `scale` times the measured block; lines break where they did
  // when measured, and a shrunk label keeps the size measuring chose.
  style.wrapWidth = style.areaWidth;
  // A block measured 33 points wide becomes 66 pixels at scale 2. The wrap width was taken from
  // the area beforehand, because this widens or rounds it.
  style.areaWidth = std::max(1, static_cast<int>(std::ceil(metrics.size.width * scale)));
  style.areaHeight = std::max(1, static_cast<int>(std::ceil(metrics.size.height * scale)));
  if (style.shrinkToFit) {
    // metrics.fontSize is the size after shrinking, in points. Turning shrinkToFit off keeps the
    // rasteriser from choosing a second, different size.
    style.fontSize = std::max(1, static_cast<int>(std::lround(metrics.fontSize * scale)));
    style.shrinkToFit = false;
  }
  if (font.area.width <= 0) style.wrapWidth = 0;
  const TextPixels pixels = rasteriser_.rasterise(utf8, style);
  // An empty picture counts as failure and is not cached.
  if (pixels.image.empty()) return false;
  Image image;
  image.width = pixels.image.width;
  image.height = pixels.image.height;
  image.premultipliedAlpha = true;
  image.rgba = pixels.image.pixels;
  // Evicts from the oldest end until the new picture fits both limits. One larger than the byte
  // limit empties the cache and is still stored, as the loop ends when recent_ is empty.
  while (!recent_.empty() &&
         (images_.size() >= kMaxCachedImages || cachedBytes_ + image.rgba.size() > kMaxCachedBytes)) {
    // Relies on each key in recent_ having its entry in images_; both are added and removed
    // together.
    const auto oldest = images_.find(recent_.back());
    cachedBytes_ -= oldest->second.first.rgba.size();
    images_.erase(oldest);
    recent_.pop_back();
  }
  // Pushed before the map entry is made, so recent_.begin() is this key's own node.
  recent_.push_front(key);
  cachedBytes_ += image.rgba.size();
  images_.emplace(key, std::make_pair(image, recent_.begin()));
  out = std::move(image);
  return true;
}

// Pictures, their order and the byte count must be reset together, since images_ holds iterators
// into recent_.
void SdlFontService::clearCache() {
  images_.clear();
  recent_.clear();
  cachedBytes_ = 0;
  metrics_.clear();
  fontFiles_.clear();
}

}  // namespace platform::desktop
