#include "platform/base/Redraw.h"

#include <atomic>

namespace platform {
namespace {
// Atomic: a loader thread may finish a texture while the main thread draws.
std::atomic<bool> redrawRequested{true};
}  // namespace

void requestRedraw() { redrawRequested.store(true, std::memory_order_relaxed); }
bool isRedrawRequested() { return redrawRequested.load(std::memory_order_relaxed); }
void clearRedrawRequest() { redrawRequested.store(false, std::memory_order_relaxed); }

}  // namespace platform
