#pragma once

#include <memory>
#include <string>

namespace vesko {

// What the device side answers and does; the default one talks to the platform
// plug-in ("Platform") through the plug-in manager, tests install a recording one.
class PlatformBackend {
 public:
  virtual ~PlatformBackend() = default;
  virtual float getDipScale() = 0;
  virtual std::string getVersionCode() = 0;
  virtual std::string getVersionName() = 0;
  virtual void exitApplication() = 0;
  virtual void sendFeedback(const std::string& text) = 0;
  virtual bool isAppInstalled(const std::string& package) = 0;
  virtual bool openApplication(const std::string& package) = 0;
};

// Over the platform plug-in, loaded on first use. Without the plug-in every
// question has its empty answer (dip scale 1, "" and false).
class PluginPlatformBackend : public PlatformBackend {
 public:
  float getDipScale() override;
  std::string getVersionCode() override;
  std::string getVersionName() override;
  void exitApplication() override;
  void sendFeedback(const std::string& text) override;
  bool isAppInstalled(const std::string& package) override;
  bool openApplication(const std::string& package) override;
};

// Device facts and actions of the Java side. Created on first use (thread-safe)
// with a PluginPlatformBackend. exitApplication asks the device side to finish,
// then ends the director.
class PlatformAgent {
 public:
  static PlatformAgent& getInstance();

  // Replaces the backend; null restores the plug-in one.
  void setBackend(std::unique_ptr<PlatformBackend> backend);

  float getDipScale() const;
  std::string getVersionCode() const;
  std::string getVersionName() const;
  void exitApplication() const;
  void sendFeedback(const std::string& text) const;
  bool isAppInstalled(const std::string& package) const;
  void openApplication(const std::string& package) const;

 private:
  PlatformAgent();
  std::unique_ptr<PlatformBackend> backend_;
};

}  // namespace vesko
