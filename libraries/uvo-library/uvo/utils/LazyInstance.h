#pragma once
// The one instance of T, made on first use; destroy() deletes it, and the next use makes
// a fresh one (tests start each case from a clean instance). A T whose constructor and
// destructor are private befriends LazyInstance<T>. Main thread only.

namespace uvo {

template <class T>
class LazyInstance {
 public:
  static T* get() {
    if (instance_ == nullptr) instance_ = new T();
    return instance_;
  }
  static void destroy() {
    delete instance_;
    instance_ = nullptr;
  }

 private:
  inline static T* instance_ = nullptr;
};

}  // namespace uvo
