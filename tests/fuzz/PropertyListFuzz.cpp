// Property lists, XML or binary, as resource files hold them: never a fault, and
// a list that reads describes itself.
#include <cstdint>
#include <span>

#include "platform/base/Log.h"
#include "platform/files/PropertyList.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const bool quiet = (platform::setMinimumLogPriority(platform::LogPriority::Fatal), true);
  (void)quiet;
  std::string fault;
  if (auto value = platform::parsePropertyList(std::span(data, size), &fault)) (void)value->getDescription();
  return 0;
}
