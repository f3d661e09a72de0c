/*
 * Passes each save, load and remove of a setting to the callbacks of the registered handlers. A
 * handler enters the registry when constructed and leaves it when destroyed. set0, get0 and
 * remove0 all go through walkHandlers, which visits lower priority numbers first. Two counters in
 * the registry tell changes to the list and walks over it apart.
 */
#include "uvo/data/DataHandler.h"

#include <algorithm>
#include <map>
#include <vector>

#include "platform/base/Log.h"

namespace uvo {

namespace {

// Handlers per priority in registration order. Walks go by index, so a handler added
// during a walk (misuse, asserted) cannot invalidate it; a removed one leaves a null
// slot that is swept once no walk is running.
struct Registry {
  std::map<int, std::vector<DataHandler*>> handlers;
  int dispatching = 0;
  int modifying = 0;
  bool holes = false;

  void sweep() {
    // Erasing slots would shift the indexes of a running walk, so this waits until the outermost
    // one has ended.
    if (!holes || dispatching > 0) return;
    for (auto it = handlers.begin(); it != handlers.end();) {
      auto& list = it->second;
      list.erase(std::remove(list.begin(), list.end(), nullptr), list.end());
      // A priority left without handlers is dropped from the map as well.
      it = list.empty() ? handlers.erase(it) : std::next(it);
    }
    holes = false;
  }
};

Registry& registry() {
  // Built on first use, so a handler constructed during static initialisation already finds it.
  static Registry instance;
  return instance;
}

class ModifyScope {
 public:
  ModifyScope() {
    PLATFORM_ASSERT(registry().dispatching == 0);
    ++registry().modifying;
  }
  ~ModifyScope() { --registry().modifying; }
};

// Raised for the whole dispatch, lowered on every exit (a throwing callback included).
class DispatchScope {
 public:
  DispatchScope() {
    PLATFORM_ASSERT(registry().modifying == 0);
    ++registry().dispatching;
  }
  ~DispatchScope() {
    --registry().dispatching;
    // Runs after the counter is lowered, or sweep would see this walk as still running and do
    // nothing.
    registry().sweep();
  }
};

// Calls `visit(handler)` in dispatch order until it returns true.
template <class Visit>
bool walkHandlers(Visit&& visit) {
  DispatchScope scope;
  auto& handlers = registry().handlers;
  for (auto& [priority, list] : handlers) {
    for (std::size_t i = 0; i < list.size(); ++i) {
      if (list[i] && visit(*list[i])) return true;
    }
  }
  return false;
}

}  // namespace

DataHandler::DataHandler(int priority) : priority_(priority) { detail::insertHandler(this); }

DataHandler::~DataHandler() { detail::eraseHandler(this); }

void DataHandler::setPriority(int priority) {
  // The handler is found by its current priority, so it must be taken out before the number
  // changes. It then goes to the end of the new priority's list, even if the number is the same.
  detail::eraseHandler(this);
  priority_ = priority;
  detail::insertHandler(this);
}

namespace detail {

void insertHandler(DataHandler* handler) {
  ModifyScope scope;
  auto& list = registry().handlers[handler->getPriority()];
  bool known = std::find(list.begin(), list.end(), handler) != list.end();
  PLATFORM_ASSERT(!known);
  if (!known) list.push_back(handler);
}

void eraseHandler(DataHandler* handler) {
  ModifyScope scope;
  auto& reg = registry();
  auto found = reg.handlers.find(handler->getPriority());
  if (found == reg.handlers.end()) return;
  auto& list = found->second;
  auto slot = std::find(list.begin(), list.end(), handler);
  if (slot == list.end()) return;
  *slot = nullptr;
  reg.holes = true;
  reg.sweep();
}

std::size_t handlerCount() {
  std::size_t count = 0;
  for (const auto& [priority, list] : registry().handlers) {
    // Null slots waiting for a sweep are not counted.
    count += std::count_if(list.begin(), list.end(), [](DataHandler* h) { return h != nullptr; });
  }
  return count;
}

void set0(std::uint64_t id, const std::string& key, const std::string& text) {
  walkHandlers([&](DataHandler& handler) {
    if (const auto& save = handler.getSaveCallback()) save(id, key, text);
    // Returning false keeps the walk going, so every handler with a save callback gets the value.
    return false;
  });
}

bool get0(std::uint64_t id, const std::string& key, std::string& text) {
  return walkHandlers([&](DataHandler& handler) {
    const auto& load = handler.getLoadCallback();
    // The first handler whose load succeeds ends the walk, so a lower priority number wins. The
    // result is false when none has the key.
    return load && load(id, key, text);
  });
}

void remove0(std::uint64_t id, const std::string& key) {
  walkHandlers([&](DataHandler& handler) {
    if (const auto& remove = handler.getRemoveCallback()) remove(id, key);
    return false;
  });
}

}  // namespace detail
}  // namespace uvo
