#pragma once
// One finger (or the mouse) on the screen, in design points with the origin bottom-left.

#include "platform/base/Geometry.h"
#include "platform/base/Ref.h"

namespace platform {

class Touch : public Ref {
 public:
  static Touch* create(int id, Vec2 location);

  int getId() const { return id_; }
  Vec2 getLocation() const { return location_; }
  Vec2 getPreviousLocation() const { return previousLocation_; }
  Vec2 getStartLocation() const { return startLocation_; }
  Vec2 getDelta() const { return location_ - previousLocation_; }
  // Moves the touch: the old location becomes the previous one.
  void moveTo(Vec2 location) {
    previousLocation_ = location_;
    location_ = location;
  }

 private:
  Touch() = default;
  int id_ = 0;
  Vec2 location_;
  Vec2 previousLocation_;
  Vec2 startLocation_;
};

}  // namespace platform
