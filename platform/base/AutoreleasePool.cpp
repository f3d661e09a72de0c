#include "platform/base/AutoreleasePool.h"

#include <algorithm>

#include "platform/base/Ref.h"

namespace platform {

AutoreleasePool& AutoreleasePool::getInstance() {
  // Never destroyed: objects released during static destruction still autorelease.
  static AutoreleasePool* pool = new AutoreleasePool();
  return *pool;
}

void AutoreleasePool::addObject(Ref* object) { objects_.push_back(object); }

void AutoreleasePool::clear() {
  // Swap first: a release may autorelease new objects, which belong to the next frame.
  draining_.swap(objects_);
  for (Ref* object : draining_) object->release();
  draining_.clear();
}

bool AutoreleasePool::contains(const Ref* object) const {
  return std::find(objects_.begin(), objects_.end(), object) != objects_.end();
}

}  // namespace platform
