/*
 * The count starts at one for the creator, and the release that reaches zero deletes the object.
 * Assertions only log, so release() also returns early at zero, before the unsigned count could
 * wrap.
 */
#include "platform/base/Ref.h"

#include "platform/base/AutoreleasePool.h"
#include "platform/base/Log.h"

namespace platform {

Ref::~Ref() = default;

void Ref::retain() {
  PLATFORM_ASSERT(referenceCount_ > 0);
  ++referenceCount_;
}

void Ref::release() {
  PLATFORM_ASSERT(referenceCount_ > 0);
  if (referenceCount_ == 0) return;  // already gone: better leak than free twice
  if (--referenceCount_ == 0) delete this;
}

Ref* Ref::autorelease() {
  AutoreleasePool::getInstance().addObject(this);
  return this;
}

}  // namespace platform
