#pragma once
// Text measuring and drawing for labels. All sizes are in points; rasterise() is
// asked for pixels at a scale (pixels per point) so text stays sharp at the content
// scale factor. The desktop backend implements this with SDL2_ttf; headless, the
// estimating service measures with fixed advance ratios and draws nothing.

#include <memory>
#include <string>
#include <vector>

#include "platform/base/Color.h"
#include "platform/base/Geometry.h"
#include "platform/render/Image.h"

namespace platform {

enum class TextHAlignment { Left = 0, Center = 1, Right = 2 };
enum class TextVAlignment { Top = 0, Center = 1, Bottom = 2 };

// How a label fits text into its area.
enum class TextOverflow {
  None,  // text keeps its size; lines wrap at the area width when there is one
  Clamp,  // wrapped, and cut at the area
  Shrink,  // the font size shrinks until the text fits the area
};

struct FontDefinition {
  std::string fontName;  // a font file ("fonts/DejaVuSans.ttf") or a family name
  float fontSize = 12.0f;
  Color4B color = Color4B::WHITE;
  TextHAlignment hAlignment = TextHAlignment::Left;
  TextVAlignment vAlignment = TextVAlignment::Top;
  Size area;  // zero: as large as the text; a zero height with a width wraps only
  TextOverflow overflow = TextOverflow::None;
  bool shadowEnabled = false;
  Color4B shadowColor{0, 0, 0, 255};
  Vec2 shadowOffset{2.0f, -2.0f};
  int shadowBlurRadius = 0;
  bool outlineEnabled = false;
  Color4B outlineColor{0, 0, 0, 255};
  int outlineSize = 0;
  float lineSpacing = 0.0f;  // extra points between lines

  bool operator==(const FontDefinition&) const = default;
};

struct TextMetrics {
  Size size;  // of the whole text block (the area when one is given)
  Size textSize;  // of the laid-out lines alone
  std::vector<float> lineWidths;  // one per laid-out line
  float lineHeight = 0.0f;
  float fontSize = 0.0f;  // the size used after shrinking
};

class FontServiceProtocol {
 public:
  virtual ~FontServiceProtocol() = default;
  virtual TextMetrics measure(const std::string& utf8, const FontDefinition& font) = 0;
  // Draws the text block into a premultiplied RGBA image `scale` times the measured
  // size; false when this service cannot draw (headless) or the font is unusable.
  virtual bool rasterize(const std::string& utf8, const FontDefinition& font, float scale, Image& out) = 0;
};

// The process-wide font service; the estimating one until a backend installs another.
FontServiceProtocol& getFontService();
void setFontService(std::shared_ptr<FontServiceProtocol> service);

// Headless measuring: each code point advances 0.55 of the size (0.3 for spaces, 1.0
// for wide CJK characters), lines are 1.2 sizes high, words wrap at the area width.
class EstimatedFontService : public FontServiceProtocol {
 public:
  TextMetrics measure(const std::string& utf8, const FontDefinition& font) override;
  bool rasterize(const std::string& utf8, const FontDefinition& font, float scale, Image& out) override;

  static float advanceOf(char32_t codePoint, float fontSize);
};

// UTF-8 to code points; malformed bytes become U+FFFD.
std::u32string decodeUtf8(const std::string& utf8);

}  // namespace platform
