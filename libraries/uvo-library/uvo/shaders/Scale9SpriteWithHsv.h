#pragma once
// A 9-slice picture drawn through the recolouring program: its own program state
// uploads its colour matrix ("u_hsv") before each draw. It keeps that state: any other
// state handed to it is ignored.

#include <string>

#include "platform/base/RefPtr.h"
#include "platform/render/ShaderProgram.h"
#include "platform/scene/Scale9Sprite.h"
#include "uvo/shaders/ColorMatrix.h"

namespace uvo {

class Scale9SpriteWithHsv : public platform::Scale9Sprite, public HsvProtocol {
 public:
  static Scale9SpriteWithHsv* create();
  static Scale9SpriteWithHsv* create(const std::string& file);
  static Scale9SpriteWithHsv* create(const std::string& file, const platform::Rect& rect);
  static Scale9SpriteWithHsv* createWithSpriteFrame(platform::SpriteFrame* frame);
  static Scale9SpriteWithHsv* createWithSpriteFrameName(const std::string& name);

  bool init() override;
  platform::ProgramState* createState();
  void setProgramState(platform::ProgramState* state) override;
  void setGLProgramState(platform::ProgramState* state) { setProgramState(state); }
  void draw(platform::Renderer& renderer, const platform::AffineTransform& nodeToWorld) override;
  std::string getDescription() const override { return "Scale9SpriteWithHsv"; }

 private:
  platform::RefPtr<platform::ProgramState> ownState_;
};

}  // namespace uvo
