#pragma once

#include <ostream>

#include "engine/core/StateListenerList.h"

namespace vesko_sim {

/// Listens to every event kind on the controller manager's dispatcher and writes one
/// readable line per delivered event: its name, the seat, the host and the cards.
class EventPrinter {
 public:
  explicit EventPrinter(std::ostream& out);

 private:
  void line(const char* name, const std::string& details);

  std::ostream& out_;
  unsigned long count_ = 0;
  engine::core::StateListenerList listeners_;
};

}  // namespace vesko_sim
