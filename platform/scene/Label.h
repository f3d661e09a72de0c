#pragma once
// Text. The label measures its text through the font service as soon as text or font
// change (so layout can use its size at once) and draws it into a texture lazily, at
// the first draw after a change; an unchanged label is never drawn into again.
// Headless, the estimating font service measures and nothing is drawn.

#include <string>

#include "platform/render/Renderer.h"
#include "platform/scene/FontService.h"
#include "platform/scene/Node.h"

namespace platform {

class Texture2D;

class Label : public Node {
 public:
  static Label* create();
  static Label* createWithSystemFont(const std::string& text, const std::string& font, float fontSize,
                                     const Size& area = Size::ZERO, TextHAlignment hAlignment = TextHAlignment::Left,
                                     TextVAlignment vAlignment = TextVAlignment::Top);
  // The same for a font file; kept apart for readers of scene files.
  static Label* createWithTTF(const std::string& text, const std::string& fontFile, float fontSize,
                              const Size& area = Size::ZERO, TextHAlignment hAlignment = TextHAlignment::Left,
                              TextVAlignment vAlignment = TextVAlignment::Top);
  ~Label() override;
  bool init() override;

  void setString(const std::string& text);
  const std::string& getString() const { return text_; }
  void setFontName(const std::string& font);
  const std::string& getFontName() const { return font_.fontName; }
  void setFontSize(float size);
  float getFontSize() const { return font_.fontSize; }
  void setTextColor(const Color4B& color);
  const Color4B& getTextColor() const { return font_.color; }
  // The text area; zero sides follow the text.
  void setDimensions(float width, float height);
  const Size& getDimensions() const { return font_.area; }
  void setAlignment(TextHAlignment h, TextVAlignment v);
  void setHorizontalAlignment(TextHAlignment h);
  void setVerticalAlignment(TextVAlignment v);
  TextHAlignment getHorizontalAlignment() const { return font_.hAlignment; }
  TextVAlignment getVerticalAlignment() const { return font_.vAlignment; }
  void setOverflow(TextOverflow overflow);
  TextOverflow getOverflow() const { return font_.overflow; }
  void setLineSpacing(float points);
  void enableShadow(const Color4B& color = Color4B::BLACK, const Vec2& offset = {2.0f, -2.0f}, int blurRadius = 0);
  void enableOutline(const Color4B& color, int size);
  // Both shadow and outline off.
  void disableEffect();
  bool isShadowEnabled() const { return font_.shadowEnabled; }
  bool isOutlineEnabled() const { return font_.outlineEnabled; }
  const FontDefinition& getFontDefinition() const { return font_; }
  void setFontDefinition(const FontDefinition& font);
  const TextMetrics& getTextMetrics() const { return metrics_; }
  std::size_t getLineCount() const { return metrics_.lineWidths.size(); }

  void setBlendFunc(const BlendFunc& blend) { setDrawn(blend_, blend); }
  void draw(Renderer& renderer, const AffineTransform& nodeToWorld) override;
  std::string getDescription() const override { return "Label \"" + text_ + "\""; }
  // How often the text was drawn into a texture (each change costs one).
  std::size_t getRasterizationCount() const { return rasterizations_; }
  Texture2D* getTexture() const { return texture_; }
  // Draws the text into its texture now if it changed (draw() does it by itself).
  void updateContent();

 private:
  void changed();
  // Sets one part of the font; a change lays the text out again.
  template <class T>
  void changeFont(T& part, const T& value) {
    if (value == part) return;
    part = value;
    changed();
  }

  std::string text_;
  FontDefinition font_;
  TextMetrics metrics_;
  Texture2D* texture_ = nullptr;  // retained
  bool contentDirty_ = true;
  std::size_t rasterizations_ = 0;
  BlendFunc blend_ = BlendFunc::ALPHA_PREMULTIPLIED;
};

}  // namespace platform
