/*
 * Maps string keys to Shader objects, which hold the GLSL sources and build the program when it is
 * first asked for. The manager owns the Shaders, while the built programs live in the engine's
 * ShaderCache under the same key. Requests go from the manager to the Shader and then to that
 * cache, so a key has to be added before its program or state is requested.
 */
#include "uvo/shaders/ShaderManager.h"

#include "platform/base/Log.h"
#include "platform/director/Director.h"
#include "platform/events/EventDispatcher.h"
#include "platform/render/Renderer.h"
#include "uvo/utils/LazyInstance.h"

namespace uvo {

namespace {}  // namespace

std::unique_ptr<Shader> Shader::create(std::string key, std::string vertexSource, std::string fragmentSource) {
  return std::unique_ptr<Shader>(new Shader(std::move(key), std::move(vertexSource), std::move(fragmentSource)));
}

Shader::Shader(std::string key, std::string vertexSource, std::string fragmentSource)
    : key_(std::move(key)), vertexSource_(std::move(vertexSource)), fragmentSource_(std::move(fragmentSource)) {
  // The listener captures this object's address, which stays valid because a Shader cannot be
  // copied or moved and its destructor removes the listener.
  listener_ = platform::EventListenerCustom::create(platform::kEventRendererRecreated,
                                                    [this](platform::EventCustom*) { rebind(); });
  platform::Director::getInstance()->getEventDispatcher()->addEventListenerWithFixedPriority(listener_.get(), -1);
}

// Only the listener goes; the program stays in the cache, where a later Shader with the same key
// would find it.
Shader::~Shader() {
  if (listener_ && listener_->isRegistered()) {
    platform::Director::getInstance()->getEventDispatcher()->removeEventListener(listener_.get());
  }
}

void Shader::rebind() {
  platform::ShaderProgram* program = platform::ShaderCache::getInstance().getProgram(key_);
  // Nothing is cached yet, so there is nothing to relink; getProgram() builds the program when it
  // is needed.
  if (!program) return;
  // The host relinks cached programs before this event; one that is still unlinked
  // (cached after that pass, or a failed build) is built now.
  if (!program->isLinked()) {
    bool linked = program->link();
    PLATFORM_ASSERT(linked);
  }
}

platform::ShaderProgram* Shader::getProgram() {
  auto& cache = platform::ShaderCache::getInstance();
  // The lookup goes by key alone and does not compare sources, so two different shaders must not
  // share a key.
  if (platform::ShaderProgram* cached = cache.getProgram(key_)) return cached;
  platform::ShaderProgram* program = platform::ShaderProgram::create(vertexSource_, fragmentSource_);
  bool linked = program && program->link();
  PLATFORM_ASSERT(linked);
  if (!linked) return nullptr;
  // Only a linked program is cached, so after a failed build the next call tries again.
  cache.addProgram(program, key_);
  return program;
}

platform::ProgramState* Shader::createProgramState() {
  platform::ShaderProgram* program = getProgram();
  return program ? platform::ProgramState::create(program) : nullptr;
}

ShaderManager* ShaderManager::getInstance() { return LazyInstance<ShaderManager>::get(); }

void ShaderManager::destroyInstance() { LazyInstance<ShaderManager>::destroy(); }

void ShaderManager::addShader(const std::string& key, const std::string& vertexSource,
                              const std::string& fragmentSource) {
  PLATFORM_ASSERT(!isAdded(key));
  if (isAdded(key)) return;
  shaders_.emplace(key, Shader::create(key, vertexSource, fragmentSource));
}

platform::ShaderProgram* ShaderManager::getProgram(const std::string& key) {
  // find() leaves the map as it is, where operator[] would insert an empty entry and make
  // isAdded() true for an unknown key.
  auto found = shaders_.find(key);
  PLATFORM_ASSERT(found != shaders_.end());
  return found == shaders_.end() ? nullptr : found->second->getProgram();
}

platform::ProgramState* ShaderManager::createProgramState(const std::string& key) {
  auto found = shaders_.find(key);
  PLATFORM_ASSERT(found != shaders_.end());
  return found == shaders_.end() ? nullptr : found->second->createProgramState();
}

}  // namespace uvo
