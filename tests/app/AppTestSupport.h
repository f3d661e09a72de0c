#pragma once

#include <fstream>
#include <sstream>
#include <string>

#include "Classes/ads/AdsManager.h"
#include "Classes/services/PlatformAgent.h"
#include "Classes/services/ServiceLocator.h"
#include "platform/files/FileLayer.h"

namespace vesko_test {

inline std::string readFixture(const std::string& name) {
  std::ifstream in(std::string(VESKO_APP_FIXTURES) + "/" + name);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// Every service slot empty, the plug-in platform back in place, no ads: the
// state of a process that has not started up.
inline void resetServices() {
  vesko::ServiceLocator::reset();
  vesko::AdsManager::getInstance().setProviders(nullptr, nullptr);
  vesko::PlatformAgent::getInstance().setBackend(nullptr);
}

}  // namespace vesko_test
