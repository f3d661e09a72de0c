/*
 * Keeps the store addresses that the build defines as macros and passes an address to the director
 * to open.
 */
#include "Classes/StoreAddresses.h"

#include "platform/director/Director.h"

namespace vesko {

const std::string& storeAppUrl() {
  // Built on the first call and kept, so the returned reference stays valid.
  static const std::string url = VESKO_STORE_APP_URL;
  return url;
}

const std::string& storePublisherUrl() {
  static const std::string url = VESKO_STORE_PUBLISHER_URL;
  return url;
}

bool openStorePage(const std::string& url) { return platform::Director::getInstance()->openURL(url); }

}  // namespace vesko
