#pragma once

#include <memory>
#include <string>
#include <unordered_map>

namespace vesko {

// Defaults of remotely tunable values, by string key. Reading a key that was
// never given a default throws std::out_of_range; a number read of text that is
// not a number throws std::invalid_argument.
class ConfigInterface {
 public:
  virtual ~ConfigInterface() = default;
  virtual void setDefaultBool(const std::string& key, bool value) = 0;
  virtual void setDefaultLong(const std::string& key, long value) = 0;
  virtual void setDefaultDouble(const std::string& key, double value) = 0;
  virtual void setDefaultString(const std::string& key, const std::string& value) = 0;
  virtual bool getBool(const std::string& key) = 0;
  virtual long getLong(const std::string& key) = 0;
  virtual double getDouble(const std::string& key) = 0;
  virtual std::string getString(const std::string& key) = 0;
};

// Keeps the defaults as text: "true"/"false", decimal numbers, doubles with six
// decimals (std::to_string).
class NullConfig : public ConfigInterface {
 public:
  void setDefaultBool(const std::string& key, bool value) override;
  void setDefaultLong(const std::string& key, long value) override;
  void setDefaultDouble(const std::string& key, double value) override;
  void setDefaultString(const std::string& key, const std::string& value) override;
  bool getBool(const std::string& key) override;
  long getLong(const std::string& key) override;
  double getDouble(const std::string& key) override;
  std::string getString(const std::string& key) override;

 private:
  std::unordered_map<std::string, std::string> values_;
};

class ConfigFactory {
 public:
  enum class Type { Null = 0, Default = 1 };
  // Types 0 and 1: a NullConfig; any other type: no object.
  static std::unique_ptr<ConfigInterface> create(Type type);
  static std::unique_ptr<ConfigInterface> create(int type) { return create(static_cast<Type>(type)); }
};

// A channel for messages to the user; the game has no implementation yet.
class MessageInterface {
 public:
  virtual ~MessageInterface() = default;
};

class MessageFactory {
 public:
  enum class Type { None = 0 };
  static std::unique_ptr<MessageInterface> create(Type) { return nullptr; }
};

}  // namespace vesko
