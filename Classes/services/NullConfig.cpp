/*
 * Keeps configuration values in memory as text: the setters format each value into one map, and
 * the typed getters parse what getString finds there. The factory makes this class for both the
 * Null and the Default type.
 */
#include "Classes/services/ConfigInterface.h"

#include <stdexcept>

namespace vesko {

void NullConfig::setDefaultBool(const std::string& key, bool value) { values_[key] = value ? "true" : "false"; }
void NullConfig::setDefaultLong(const std::string& key, long value) { values_[key] = std::to_string(value); }
void NullConfig::setDefaultDouble(const std::string& key, double value) { values_[key] = std::to_string(value); }
void NullConfig::setDefaultString(const std::string& key, const std::string& value) { values_[key] = value; }

bool NullConfig::getBool(const std::string& key) { return getString(key) == "true"; }
long NullConfig::getLong(const std::string& key) { return std::stol(getString(key)); }
double NullConfig::getDouble(const std::string& key) { return std::stod(getString(key)); }
// A key without a value throws, and the typed getters let that through, so a default must be set
// before a key is read.
std::string NullConfig::getString(const std::string& key) {
  auto value = values_.find(key);
  if (value == values_.end()) throw std::out_of_range("unordered_map::at: key not found");
  return value->second;
}

std::unique_ptr<ConfigInterface> ConfigFactory::create(Type type) {
  // For another type the caller gets null and has to check for it.
  if (type == Type::Null || type == Type::Default) return std::make_unique<NullConfig>();
  return nullptr;
}

}  // namespace vesko
