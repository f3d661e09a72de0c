#pragma once
// The root of what the director shows: a node of the design size whose position is its
// bottom-left corner.

#include "platform/scene/Node.h"

namespace platform {

class Scene : public Node {
 public:
  static Scene* create();
  bool init() override;
  std::string getDescription() const override { return "Scene"; }
};

}  // namespace platform
