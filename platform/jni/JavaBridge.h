#pragma once

#include <functional>
#include <map>
#include <shared_mutex>
#include <string>
#include <variant>
#include <vector>

namespace platform {

using JavaStringMap = std::map<std::string, std::string>;
// A Java argument or result; monostate is "void" or "no such method".
using JavaValue = std::variant<std::monostate, bool, int, float, std::string, JavaStringMap>;
using JavaStaticMethod = std::function<JavaValue(const std::vector<JavaValue>& arguments)>;

inline constexpr char kJavaStringSignature[] = "()Ljava/lang/String;";

// Stands in for the Java side of the application: static methods looked up by
// class ("com/dormek/vesko/AppActivity"), method name and JNI signature. A lookup
// that finds nothing answers the empty value of the asked kind, never throws.
// Thread-safe: methods may be called from any thread; they run outside the lock.
class JavaBridge {
 public:
  // The process's bridge; it starts empty. On the desktop the stand-in of the
  // application activity is registered by installPhoneStandins (standins/).
  static JavaBridge& getInstance();

  void registerStaticMethod(const std::string& className, const std::string& method, const std::string& signature,
                            JavaStaticMethod body);
  void unregisterClass(const std::string& className);
  bool hasStaticMethod(const std::string& className, const std::string& method, const std::string& signature) const;

  JavaValue callStaticMethod(const std::string& className, const std::string& method, const std::string& signature,
                             const std::vector<JavaValue>& arguments = {}) const;
  std::string callStaticStringMethod(const std::string& className, const std::string& method,
                                     const std::string& signature = kJavaStringSignature,
                                     const std::vector<JavaValue>& arguments = {}) const;
  int callStaticIntMethod(const std::string& className, const std::string& method, const std::string& signature,
                          const std::vector<JavaValue>& arguments = {}) const;
  bool callStaticBoolMethod(const std::string& className, const std::string& method, const std::string& signature,
                            const std::vector<JavaValue>& arguments = {}) const;
  void callStaticVoidMethod(const std::string& className, const std::string& method, const std::string& signature,
                            const std::vector<JavaValue>& arguments = {}) const;

 private:
  struct MethodKey {
    std::string className, method, signature;
    auto operator<=>(const MethodKey&) const = default;
  };
  JavaStaticMethod find(const std::string& className, const std::string& method, const std::string& signature) const;

  mutable std::shared_mutex mutex_;
  std::map<MethodKey, JavaStaticMethod> methods_;
};

}  // namespace platform
