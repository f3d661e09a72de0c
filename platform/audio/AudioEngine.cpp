/*
 * Holds the one engine shared by the whole process in a function-local static, which starts as the
 * silent engine on first use, so access never meets a null pointer.
 */
#include "platform/audio/AudioEngineProtocol.h"
#include "platform/audio/NullAudioEngine.h"

namespace platform {
namespace {

std::unique_ptr<AudioEngineProtocol>& current() {
  static std::unique_ptr<AudioEngineProtocol> engine = std::make_unique<NullAudioEngine>();
  return engine;
}

}  // namespace

AudioEngineProtocol& AudioEngine::getInstance() { return *current(); }

std::unique_ptr<AudioEngineProtocol> AudioEngine::setInstance(std::unique_ptr<AudioEngineProtocol> engine) {
  if (!engine) engine = std::make_unique<NullAudioEngine>();
  // After the swap the parameter holds the previous engine, whose ownership passes to the caller;
  // references obtained earlier still point to that one.
  std::swap(engine, current());
  return engine;
}

}  // namespace platform
