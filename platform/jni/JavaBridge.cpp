/*
 * Keeps a table of callable bodies keyed by class, method and signature, and runs them by those
 * names. The typed calls all go through callStaticMethod, which fetches a copy of the body with
 * find and runs it, and then they unpack the variant it returned. Registering and unregistering
 * take the lock exclusively, while lookups share it.
 */
#include "platform/jni/JavaBridge.h"

#include <mutex>

namespace platform {

JavaBridge& JavaBridge::getInstance() {
  static JavaBridge* bridge = new JavaBridge();  // lives as long as the process; threads may still call it at exit
  return *bridge;
}

void JavaBridge::registerStaticMethod(const std::string& className, const std::string& method,
                                      const std::string& signature, JavaStaticMethod body) {
  std::unique_lock lock(mutex_);
  // The same three names registered again replace the earlier body; overloads differ in signature
  // and are separate entries.
  methods_[MethodKey{className, method, signature}] = std::move(body);
}

void JavaBridge::unregisterClass(const std::string& className) {
  std::unique_lock lock(mutex_);
  // Only the class name is compared, so the class loses its methods under every signature. A call
  // that has already copied a body still finishes with it.
  std::erase_if(methods_, [&](const auto& entry) { return entry.first.className == className; });
}

bool JavaBridge::hasStaticMethod(const std::string& className, const std::string& method,
                                 const std::string& signature) const {
  // A body registered as an empty function counts as absent, in agreement with callStaticMethod,
  // which gives the monostate for it.
  return static_cast<bool>(find(className, method, signature));
}

JavaStaticMethod JavaBridge::find(const std::string& className, const std::string& method,
                                  const std::string& signature) const {
  std::shared_lock lock(mutex_);
  auto found = methods_.find(MethodKey{className, method, signature});
  // The body is returned by value so that the lock is released before it runs. It may therefore
  // register or unregister methods, even itself, without blocking on mutex_.
  return found == methods_.end() ? JavaStaticMethod{} : found->second;
}

JavaValue JavaBridge::callStaticMethod(const std::string& className, const std::string& method,
                                       const std::string& signature, const std::vector<JavaValue>& arguments) const {
  const JavaStaticMethod body = find(className, method, signature);
  return body ? body(arguments) : JavaValue{};
}

std::string JavaBridge::callStaticStringMethod(const std::string& className, const std::string& method,
                                               const std::string& signature,
                                               const std::vector<JavaValue>& arguments) const {
  JavaValue result = callStaticMethod(className, method, signature, arguments);
  // get_if matches the held alternative exactly: a body that returned the int 5 gives "" here, not
  // "5".
  if (auto* text = std::get_if<std::string>(&result)) return std::move(*text);
  return {};
}

int JavaBridge::callStaticIntMethod(const std::string& className, const std::string& method,
                                    const std::string& signature, const std::vector<JavaValue>& arguments) const {
  const JavaValue result = callStaticMethod(className, method, signature, arguments);
  // Nothing is converted between alternatives, so a float 2.0 or a bool true also ends as 0.
  if (const auto* number = std::get_if<int>(&result)) return *number;
  return 0;
}

bool JavaBridge::callStaticBoolMethod(const std::string& className, const std::string& method,
                                      const std::string& signature, const std::vector<JavaValue>& arguments) const {
  const JavaValue result = callStaticMethod(className, method, signature, arguments);
  if (const auto* flag = std::get_if<bool>(&result)) return *flag;
  return false;
}

void JavaBridge::callStaticVoidMethod(const std::string& className, const std::string& method,
                                      const std::string& signature, const std::vector<JavaValue>& arguments) const {
  callStaticMethod(className, method, signature, arguments);
}

}  // namespace platform
