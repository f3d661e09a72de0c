/*
 * Holds the audio, analytics, config and message services in one static object and hands out raw
 * pointers to them. Installing moves the given services into their slots, while ad providers and
 * the platform backend go on to their own managers. Three of the getters create a default when
 * their slot is empty. A returned pointer is valid only until its service is replaced or
 * deregistered, so fetch it again rather than keep it.
 */
#include "Classes/services/ServiceLocator.h"

#include "Classes/ads/AdsManager.h"
#include "Classes/services/PlatformAgent.h"

namespace vesko {
namespace {

struct Slots {
  std::unique_ptr<AudioInterface> audio;
  std::unique_ptr<MultiAnalytics> analytics;
  std::unique_ptr<ConfigInterface> config;
  std::unique_ptr<MessageInterface> message;
};

// Built on first use, so code running during static initialization can already reach the slots.
Slots& slots() {
  static Slots instance;
  return instance;
}

// The slot's service, made by `make` while the slot is empty.
template <class T, class Make>
T* filled(std::unique_ptr<T>& slot, Make make) {
  // If make returns null, the slot stays empty and make runs again on the next call.
  if (!slot) slot = make();
  return slot.get();
}

}  // namespace

void ServiceLocator::install(Services services) {
  if (services.audio) registerAudio(std::move(services.audio));
  // These join the reporters already present, so a second install without a reset in between adds
  // to the first set.
  for (auto& analytics : services.analytics) registerAnalytics(std::move(analytics));
  if (services.config) registerConfig(std::move(services.config));
  if (services.message) registerMessage(std::move(services.message));
  // One provider is enough to make the call, and the other is then passed as null.
  if (services.primaryAds || services.fallbackAds) {
    AdsManager::getInstance().setProviders(std::move(services.primaryAds), std::move(services.fallbackAds));
  }
  if (services.platform) PlatformAgent::getInstance().setBackend(std::move(services.platform));
}

// Clears only the four slots; the providers given to AdsManager and the backend given to
// PlatformAgent stay in place.
void ServiceLocator::reset() {
  deregisterAudio();
  deregisterAnalytics();
  deregisterConfig();
  deregisterMessage();
}

AudioInterface* ServiceLocator::getAudio() {
  return filled(slots().audio, [] { return AudioFactory::create(AudioFactory::Type::None); });
}
void ServiceLocator::registerAudio(std::unique_ptr<AudioInterface> audio) { slots().audio = std::move(audio); }
void ServiceLocator::deregisterAudio() { slots().audio.reset(); }

MultiAnalytics* ServiceLocator::getAnalytics() {
  return filled(slots().analytics, [] { return std::make_unique<MultiAnalytics>(); });
}
void ServiceLocator::registerAnalytics(std::unique_ptr<AnalyticsInterface> analytics) {
  // Goes through the getter so that the fan-out exists before the first reporter joins it.
  getAnalytics()->addAnalytics(std::move(analytics));
}
void ServiceLocator::deregisterAnalytics() { slots().analytics.reset(); }

ConfigInterface* ServiceLocator::getConfig() {
  return filled(slots().config, [] { return ConfigFactory::create(ConfigFactory::Type::Null); });
}
void ServiceLocator::registerConfig(std::unique_ptr<ConfigInterface> config) { slots().config = std::move(config); }
void ServiceLocator::deregisterConfig() { slots().config.reset(); }

MessageInterface* ServiceLocator::getMessage() { return slots().message.get(); }
void ServiceLocator::registerMessage(std::unique_ptr<MessageInterface> message) {
  slots().message = std::move(message);
}
void ServiceLocator::deregisterMessage() { slots().message.reset(); }

void clickEffect() {
  // Audio can be null before start-up has registered it, and the click is then skipped. The
  // analytics getter fills its own slot, so reportButtonPress uses it unchecked.
  if (AudioInterface* audio = ServiceLocator::getAudio()) audio->playSoundEffect(SoundEffect::ButtonClick);
}

void reportButtonPress(const std::string& screenName, const std::string& buttonName) {
  clickEffect();
  ServiceLocator::getAnalytics()->trackEvent(screenName, buttonName, "", -1.0f);
}

}  // namespace vesko
