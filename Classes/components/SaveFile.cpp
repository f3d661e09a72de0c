#include "Classes/components/SaveFile.h"

#include <span>

#include "platform/base/Log.h"
#include "platform/files/FileLayer.h"

namespace vesko {

SaveFile::SaveFile(std::string folder) {
  if (folder.empty()) folder = platform::FileLayer::getInstance().getWritablePath();
  path_ = folder + kFileName;
}

std::string SaveFile::encode(const nlohmann::json& object) {
  // ASCII escapes and replaced invalid UTF-8: dumping never throws, and every
  // byte of the text stays below 128, which the save cipher needs.
  const std::string text = object.dump(-1, ' ', true, nlohmann::json::error_handler_t::replace);
  return platform::FileLayer::getInstance().encryptSaveText(text);
}

nlohmann::json SaveFile::read() const {
  const std::string cipher = platform::FileLayer::getInstance().getStringFromFile(path_);
  const std::string text = platform::FileLayer::getInstance().decryptSaveText(cipher);
  if (text.empty()) return nlohmann::json::object();
  nlohmann::json parsed = nlohmann::json::parse(text, nullptr, false);
  if (parsed.is_discarded() || !parsed.is_object()) {
    platform::logWrite(platform::LogPriority::Warn, platform::kLogTag,
                       std::string("saved data unreadable, starting from defaults: ") + path_);
    return nlohmann::json::object();
  }
  return parsed;
}

bool SaveFile::write(const nlohmann::json& object) {
  const std::string cipher = encode(object);
  const auto* bytes = reinterpret_cast<const std::uint8_t*>(cipher.data());
  if (platform::writeFileAtomically(path_, std::span<const std::uint8_t>(bytes, cipher.size()), fault_)) {
    failureLogged_ = false;
    return true;
  }
  if (!failureLogged_) {
    failureLogged_ = true;
    platform::logWrite(platform::LogPriority::Error, platform::kLogTag,
                       "could not write the saved data (settings kept in memory): " + path_);
  }
  return false;
}

}  // namespace vesko
