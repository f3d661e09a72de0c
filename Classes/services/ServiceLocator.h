#pragma once

#include <memory>
#include <vector>

#include "Classes/ads/AdsInterface.h"
#include "Classes/services/AnalyticsInterface.h"
#include "Classes/services/AudioInterface.h"
#include "Classes/services/ConfigInterface.h"
#include "Classes/services/PlatformAgent.h"

namespace vesko {

// Everything the application's services are made of, handed over as one value
// (start-up builds the real ones, tests build recording twins). Empty members
// leave that service as it was.
struct Services {
  std::unique_ptr<AudioInterface> audio;
  std::vector<std::unique_ptr<AnalyticsInterface>> analytics;  // each joins the fan-out
  std::unique_ptr<ConfigInterface> config;
  std::unique_ptr<MessageInterface> message;
  std::unique_ptr<AdsInterface> primaryAds;  // given to AdsManager
  std::unique_ptr<AdsInterface> fallbackAds;  // given to AdsManager
  std::unique_ptr<PlatformBackend> platform;  // given to PlatformAgent
};

// Static slots, one per service; each slot owns its object until it is replaced,
// deregistered, or the process ends. Getters on an empty slot:
// - getAudio() gives null until start-up registered the audio service;
// - getConfig() fills the slot with a NullConfig;
// - getAnalytics() fills it with an empty fan-out (reports then go nowhere);
// - getMessage() gives null.
// registerAnalytics adds to the fan-out and replaces nothing. Main thread only.
class ServiceLocator {
 public:
  static void install(Services services);
  // Empties every slot (tests start each case from here).
  static void reset();

  static AudioInterface* getAudio();
  static void registerAudio(std::unique_ptr<AudioInterface> audio);
  static void deregisterAudio();

  static MultiAnalytics* getAnalytics();
  static void registerAnalytics(std::unique_ptr<AnalyticsInterface> analytics);
  static void deregisterAnalytics();

  static ConfigInterface* getConfig();
  static void registerConfig(std::unique_ptr<ConfigInterface> config);
  static void deregisterConfig();

  static MessageInterface* getMessage();
  static void registerMessage(std::unique_ptr<MessageInterface> message);
  static void deregisterMessage();
};

// What every button press does before its own work: the click sound, then one
// analytics event (category = the screen, action = the button, "" and -1).
void reportButtonPress(const std::string& screenName, const std::string& buttonName);
// The click sound alone, for presses whose report carries more than the button's name.
void clickEffect();

}  // namespace vesko
