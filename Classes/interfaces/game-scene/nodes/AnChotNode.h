#pragma once
// The soldier-capture picture of a seat, hidden until a capture shows it.

#include "platform/scene/Sprite.h"
#include "platform/ui/Widget.h"

namespace vesko {

class AnChotNode : public platform::ui::Widget {
 public:
  static AnChotNode* create();
  bool init() override;
  platform::Sprite* getPicture() const { return picture_; }

 private:
  platform::Sprite* picture_ = nullptr;
};

}  // namespace vesko
