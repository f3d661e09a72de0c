#pragma once
// A button: three state renderers (normal, pressed, disabled; 9-slice sprites) and a
// title label. Its size follows the normal picture unless 9-slice scaling is on or it
// was told to keep a given size. Pressed with the pressed action enabled, its pictures
// and title zoom to 1 + zoom scale over 0.05 s (and back on release); a button without
// a pressed picture shows the normal one, without a disabled picture the normal one.

#include <array>
#include <string>

#include "platform/base/RefPtr.h"

#include "platform/scene/FontService.h"
#include "platform/ui/Widget.h"

namespace platform {
class Label;
class Scale9Sprite;
}  // namespace platform

namespace platform::ui {

class Button : public Widget {
 public:
  static constexpr float kZoomSeconds = 0.05f;
  // Where the state pictures and the title sit among the button's parts.
  static constexpr int kRendererZOrder = -2;
  static constexpr int kTitleZOrder = -1;

  static Button* create();
  static Button* create(const std::string& normal, const std::string& pressed = "", const std::string& disabled = "",
                        TextureResType type = TextureResType::Local);
  bool init() override;
  bool init(const std::string& normal, const std::string& pressed, const std::string& disabled, TextureResType type);

  // Pictures by file name (Local) or sprite-frame name (Plist); empty names are skipped.
  void loadTextures(const std::string& normal, const std::string& pressed, const std::string& disabled,
                    TextureResType type = TextureResType::Local);
  void loadTextureNormal(const std::string& name, TextureResType type = TextureResType::Local);
  void loadTexturePressed(const std::string& name, TextureResType type = TextureResType::Local);
  void loadTextureDisabled(const std::string& name, TextureResType type = TextureResType::Local);
  bool isNormalLoaded() const { return normalLoaded_; }
  bool isPressedLoaded() const { return pressedLoaded_; }
  bool isDisabledLoaded() const { return disabledLoaded_; }

  virtual void setScale9Enabled(bool enabled);
  bool isScale9Enabled() const { return scale9_; }
  void setCapInsets(const Rect& insets);
  const Rect& getCapInsets() const { return capInsets_; }

  void setTitleText(const std::string& text);
  std::string getTitleText() const;
  void setTitleFontName(const std::string& font);
  std::string getTitleFontName() const;
  void setTitleFontSize(float size);
  float getTitleFontSize() const;
  void setTitleColor(const Color3B& color);
  Color3B getTitleColor() const;
  void setTitleAlignment(TextHAlignment h, TextVAlignment v);
  // The title label (created on first use).
  Label* getTitleRenderer();
  Label* getTitleLabel() { return getTitleRenderer(); }

  void setPressedActionEnabled(bool enabled) { pressedActionEnabled_ = enabled; }
  bool isPressedActionEnabled() const { return pressedActionEnabled_; }
  void setZoomScale(float scale) { zoomScale_ = scale; }
  float getZoomScale() const { return zoomScale_; }

  Scale9Sprite* getRendererNormal() const { return normalRenderer_.get(); }
  Scale9Sprite* getRendererClicked() const { return pressedRenderer_.get(); }
  Scale9Sprite* getRendererDisabled() const { return disabledRenderer_.get(); }
  Size getNormalTextureSize() const { return normalTextureSize_; }

  void ignoreContentAdaptWithSize(bool ignore) override;
  std::string getDescription() const override { return "Button"; }

 protected:
  void onPressStateChangedToNormal() override;
  void onPressStateChangedToPressed() override;
  void onPressStateChangedToDisabled() override;
  void onSizeChanged() override;
  Size getVirtualRendererSize() const override;
  void layoutRenderers();
  void zoomTo(float scale, bool animated);
  // Shows one of the three renderers and hides the other two.
  void showRenderer(const Scale9Sprite* shown);
  // Swaps in other state renderers (a subclass that draws them its own way). The old
  // ones leave the tree; the new ones get the loaded pictures' settings but are not
  // added anywhere: the subclass places them (as protected children or in a container
  // of the button's size, so the button's centre is theirs).
  void replaceRenderers(Scale9Sprite* normal, Scale9Sprite* pressed, Scale9Sprite* disabled);

 private:
  std::array<Scale9Sprite*, 3> renderers() const;
  void loadInto(Scale9Sprite* renderer, const std::string& name, TextureResType type, bool& loaded);

  // Held here as well as in the tree, so a subclass may move them elsewhere.
  RefPtr<Scale9Sprite> normalRenderer_;
  RefPtr<Scale9Sprite> pressedRenderer_;
  RefPtr<Scale9Sprite> disabledRenderer_;
  Label* titleRenderer_ = nullptr;
  bool normalLoaded_ = false;
  bool pressedLoaded_ = false;
  bool disabledLoaded_ = false;
  bool scale9_ = false;
  Rect capInsets_;
  bool pressedActionEnabled_ = false;
  float zoomScale_ = 0.1f;
  Size normalTextureSize_;
};

}  // namespace platform::ui
