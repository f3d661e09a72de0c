#pragma once
// A link in the chain that answers and keeps settings.
//
// The store keeps no values: every read, write and removal of a setting walks the
// registered handlers by ascending priority (a lower number is asked first) and, within
// one priority, in registration order. A write reaches every save callback; a read stops
// at the first load callback that returns true; a removal reaches every remove callback.
// The persistent handler sits at priority 0; listeners that only watch writes register
// with LowestPriority and so see a write after it was stored.
//
// Handlers are not owned by the registry: construction registers, destruction
// unregisters. Main thread only. Registering or unregistering while a dispatch is under
// way (from inside a callback), dispatching while a registration is under way, and
// registering a handler twice are misuse: each logs an assertion line and goes on. A
// handler removed during a dispatch is skipped from then on and one added during it
// may already be asked; neither corrupts the walk.

#include <cstdint>
#include <functional>
#include <string>

namespace uvo {

class DataHandler {
 public:
  using SaveCallback = std::function<void(std::uint64_t id, const std::string& key, const std::string& text)>;
  using LoadCallback = std::function<bool(std::uint64_t id, const std::string& key, std::string& text)>;
  using RemoveCallback = std::function<void(std::uint64_t id, const std::string& key)>;

  static constexpr int LowestPriority = 2147483647;

  explicit DataHandler(int priority);
  ~DataHandler();
  DataHandler(const DataHandler&) = delete;
  DataHandler& operator=(const DataHandler&) = delete;

  int getPriority() const { return priority_; }
  // Unregisters, changes the priority and registers again (last in its new priority).
  void setPriority(int priority);

  void setCallback(SaveCallback callback) { save_ = std::move(callback); }
  void setCallback(LoadCallback callback) { load_ = std::move(callback); }
  void setCallback(RemoveCallback callback) { remove_ = std::move(callback); }
  // Named forms for callables that would fit more than one overload.
  void setSaveCallback(SaveCallback callback) { save_ = std::move(callback); }
  void setLoadCallback(LoadCallback callback) { load_ = std::move(callback); }
  void setRemoveCallback(RemoveCallback callback) { remove_ = std::move(callback); }

  const SaveCallback& getSaveCallback() const { return save_; }
  const LoadCallback& getLoadCallback() const { return load_; }
  const RemoveCallback& getRemoveCallback() const { return remove_; }

 private:
  int priority_;
  SaveCallback save_;
  LoadCallback load_;
  RemoveCallback remove_;
};

namespace detail {

// Registry of handlers (see DataHandler).
void insertHandler(DataHandler* handler);
void eraseHandler(DataHandler* handler);
std::size_t handlerCount();

// The untyped store: id, store key and text.
void set0(std::uint64_t id, const std::string& key, const std::string& text);
bool get0(std::uint64_t id, const std::string& key, std::string& text);
void remove0(std::uint64_t id, const std::string& key);

}  // namespace detail
}  // namespace uvo
