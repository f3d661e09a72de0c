#pragma once
// Objects created through create(...) are autoreleased: the pool keeps their creation
// reference until the director clears it at the end of each frame.

#include <vector>

namespace platform {

class Ref;

class AutoreleasePool {
 public:
  static AutoreleasePool& getInstance();

  void addObject(Ref* object);
  // Releases every object added so far. Objects autoreleased while clearing (by a
  // destructor, say) stay for the next clear.
  void clear();
  bool contains(const Ref* object) const;
  std::size_t size() const { return objects_.size(); }

 private:
  std::vector<Ref*> objects_;
  std::vector<Ref*> draining_;
};

}  // namespace platform
