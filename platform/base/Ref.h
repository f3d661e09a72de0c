#pragma once
// Reference-counted engine objects. Nodes, actions, textures and listeners are shared
// between their parents, the action manager and the dispatcher, so each keeps a count
// and is deleted when the last holder releases it. Counts are not atomic: engine objects
// live on the main thread (other threads post work through the director's queue).

#include <utility>

namespace platform {

class Ref {
 public:
  Ref(const Ref&) = delete;
  Ref& operator=(const Ref&) = delete;
  virtual ~Ref();

  void retain();
  // Drops one reference; deletes the object when none is left.
  void release();
  // Hands the creator's reference to the current autorelease pool, which releases it at
  // the end of the frame unless someone retained the object meanwhile.
  Ref* autorelease();
  unsigned getReferenceCount() const { return referenceCount_; }

 protected:
  Ref() = default;

 private:
  unsigned referenceCount_ = 1;
};

// Hands a new object's reference to the autorelease pool: the end of a create() that
// needs no init().
template <class T>
T* autoreleased(T* object) {
  object->autorelease();
  return object;
}

// Points `slot` at `object`, retaining it and releasing the one before (retaining
// first, so the same object is safe); false when the slot held it already.
template <class T>
bool replaceRetained(T*& slot, T* object) {
  if (object == slot) return false;
  if (object) object->retain();
  if (slot) slot->release();
  slot = object;
  return true;
}

// The factory for a class with more than one way to start: constructs, runs
// `initialise(object)`, and returns the autoreleased object, or null (deleting it)
// when that gives false.
template <class T, class Initialise>
T* createInitialisedBy(Initialise&& initialise) {
  T* object = new T();
  if (initialise(*object)) {
    object->autorelease();
    return object;
  }
  delete object;
  return nullptr;
}

// The factory every engine class uses for create(...): the same, with init(args...).
template <class T, class... Args>
T* createInitialised(Args&&... args) {
  return createInitialisedBy<T>([&](T& object) { return object.init(std::forward<Args>(args)...); });
}

// Keeps `object` in the map of retained pointers under `key`, releasing the one it
// replaces. Retains first, so storing the object already there is safe.
template <class Map, class T>
void storeRetained(Map& map, const typename Map::key_type& key, T* object) {
  object->retain();
  auto [found, inserted] = map.try_emplace(key, object);
  if (!inserted) {
    found->second->release();
    found->second = object;
  }
}

// Drops the object kept under `key` in a map of retained pointers; false when there
// was none.
template <class Map>
bool eraseRetained(Map& map, const typename Map::key_type& key) {
  auto found = map.find(key);
  if (found == map.end()) return false;
  found->second->release();
  map.erase(found);
  return true;
}

// Empties a map of retained pointers, releasing each object.
template <class Map>
void clearRetained(Map& map) {
  for (auto& entry : map) entry.second->release();
  map.clear();
}

// Release and null a pointer if it is set.
template <class T>
void safeRelease(T*& ref) {
  if (ref) {
    ref->release();
    ref = nullptr;
  }
}

}  // namespace platform
