#pragma once
// An owning handle to a Ref: retains on copy and assignment, releases on destruction.
// Handy where an engine object is held by plain C++ code (members, containers).

#include <cstddef>
#include <utility>

namespace platform {

template <class T>
class RefPtr {
 public:
  RefPtr() = default;
  RefPtr(std::nullptr_t) {}
  RefPtr(T* object) : ptr_(object) {
    if (ptr_) ptr_->retain();
  }
  RefPtr(const RefPtr& other) : RefPtr(other.ptr_) {}
  RefPtr(RefPtr&& other) noexcept : ptr_(std::exchange(other.ptr_, nullptr)) {}
  template <class U>
  RefPtr(const RefPtr<U>& other) : RefPtr(other.get()) {}
  ~RefPtr() { reset(); }

  RefPtr& operator=(const RefPtr& other) {
    reset(other.ptr_);
    return *this;
  }
  RefPtr& operator=(RefPtr&& other) noexcept {
    if (this != &other) {
      reset();
      ptr_ = std::exchange(other.ptr_, nullptr);
    }
    return *this;
  }
  RefPtr& operator=(T* object) {
    reset(object);
    return *this;
  }

  void reset(T* object = nullptr) {
    if (object) object->retain();
    T* old = std::exchange(ptr_, object);
    if (old) old->release();
  }

  T* get() const { return ptr_; }
  T* operator->() const { return ptr_; }
  T& operator*() const { return *ptr_; }
  explicit operator bool() const { return ptr_ != nullptr; }
  friend bool operator==(const RefPtr& a, const RefPtr& b) { return a.ptr_ == b.ptr_; }
  friend bool operator==(const RefPtr& a, const T* b) { return a.ptr_ == b; }

 private:
  T* ptr_ = nullptr;
};

}  // namespace platform
