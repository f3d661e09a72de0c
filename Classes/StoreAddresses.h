#pragma once
// The store pages of the build (Classes/StoreSettings.cmake), opened only through the
// director's URL check (absolute http/https, no spaces or control characters).

#include <string>

namespace vesko {

const std::string& storeAppUrl();
const std::string& storePublisherUrl();
// Opens the page through the platform; false when the address is refused.
bool openStorePage(const std::string& url);

}  // namespace vesko
