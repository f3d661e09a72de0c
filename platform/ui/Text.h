#pragma once
// A text widget: a label with the widget's touch handling. Its size follows the text
// unless it is told to keep a given size, which then becomes the text area.

#include <string>

#include "platform/scene/FontService.h"
#include "platform/ui/Widget.h"

namespace platform {
class Label;
}

namespace platform::ui {

class Text : public Widget {
 public:
  // Growth of the text while touched, with touch scale change on.
  static constexpr float kTouchScaleOffset = 0.1f;

  static Text* create();
  static Text* create(const std::string& text, const std::string& font, float fontSize);
  bool init() override;
  bool init(const std::string& text, const std::string& font, float fontSize);

  void setString(const std::string& text);
  const std::string& getString() const;
  void setFontName(const std::string& font);
  const std::string& getFontName() const;
  void setFontSize(float size);
  float getFontSize() const;
  void setTextColor(const Color4B& color);
  const Color4B& getTextColor() const;
  void setTextAreaSize(const Size& size);
  const Size& getTextAreaSize() const;
  void setTextHorizontalAlignment(TextHAlignment alignment);
  TextHAlignment getTextHorizontalAlignment() const;
  void setTextVerticalAlignment(TextVAlignment alignment);
  TextVAlignment getTextVerticalAlignment() const;
  void enableShadow(const Color4B& color = Color4B::BLACK, const Vec2& offset = {2.0f, -2.0f}, int blurRadius = 0);
  void enableOutline(const Color4B& color, int size = 1);
  void disableEffect();
  void setTouchScaleChangeEnabled(bool enabled);
  bool isTouchScaleChangeEnabled() const { return touchScaleChange_; }
  Label* getVirtualRenderer() const { return label_; }

  void ignoreContentAdaptWithSize(bool ignore) override;
  std::string getDescription() const override { return "Text"; }

 protected:
  void onPressStateChangedToNormal() override;
  void onPressStateChangedToPressed() override;
  void onSizeChanged() override;
  Size getVirtualRendererSize() const override;

 private:
  void textChanged();

  Label* label_ = nullptr;  // a protected child
  bool touchScaleChange_ = false;
};

}  // namespace platform::ui
