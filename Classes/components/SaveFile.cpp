#include "Classes/components/SaveFile.h"

#include <filesystem>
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

void SaveFile::removeLeftTemporaries() const {
  // A process killed in the middle of a write leaves its temporary file behind;
  // only this game writes here, so any such file is garbage.
  const std::filesystem::path target(path_);
  const std::string prefix = std::string(platform::kAtomicWriteTemporaryPrefix) + kFileName;
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator(target.parent_path(), error)) {
    if (entry.path().filename().string().rfind(prefix, 0) == 0) std::filesystem::remove(entry.path(), error);
  }
}

nlohmann::json SaveFile::read() const {
  removeLeftTemporaries();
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
