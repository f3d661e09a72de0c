#pragma once
// The floating chips label of a seat: the amount won or lost rises from the plate.

#include <cstdint>

#include "platform/ui/Text.h"

namespace vesko {

class PointsLabel : public platform::ui::Text {
 public:
  static PointsLabel* create();
  void setPoints(std::int64_t points);
  void runAnimation(float duration, float distance, bool remove);
  PointsLabel* createCloneInstance() const;
  // A visible copy with the template's font, size, colour and place.
  PointsLabel* cloneLabel() const;
};

}  // namespace vesko
