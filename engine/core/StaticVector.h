#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <type_traits>
#include <initializer_list>
#include <stdexcept>

namespace engine {
namespace detail {

// Inline storage: a count followed by every slot, so a vector is one flat block. Slots
// past the count are left uninitialised and are never copied: copying a state copies
// only the cards and combinations it holds, which keeps the search's copies cheap.
template <class T, std::size_t N>
class static_vector_storage {
  static_assert(std::is_trivially_copyable_v<T> && std::is_trivially_destructible_v<T>,
                "static vectors hold plain values");

 public:
  using value_type = T;
  using size_type = std::uint64_t;

  static_vector_storage() {}
  static_vector_storage(const static_vector_storage& other) : size_(other.size_) { copyFrom(other); }
  static_vector_storage& operator=(const static_vector_storage& other) {
    if (this != &other) {
      size_ = other.size_;
      copyFrom(other);
    }
    return *this;
  }
  ~static_vector_storage() {}

  const T& at(size_type index) const {
    if (index >= size_) {
      throw std::out_of_range("static_vector");
    }
    return data_[index];
  }
  T& at(size_type index) {
    if (index >= size_) {
      throw std::out_of_range("static_vector");
    }
    return data_[index];
  }

 protected:
  void copyFrom(const static_vector_storage& other) {
    if (size_ != 0) {
      std::memcpy(static_cast<void*>(data_), static_cast<const void*>(other.data_), size_ * sizeof(T));
    }
  }

  size_type size_ = 0;
  union {
    T data_[N];
  };
};

}  // namespace detail

// Fixed-capacity vector with inline storage. Appending does not check the capacity:
// every list of the game is sized so that it cannot overflow.
template <class T, std::size_t N>
class StaticVector : public detail::static_vector_storage<T, N> {
  using Base = detail::static_vector_storage<T, N>;

 public:
  using typename Base::size_type;
  using iterator = T*;
  using const_iterator = const T*;

  static constexpr std::size_t Capacity = N;

  StaticVector() = default;
  StaticVector(std::initializer_list<T> values) {
    for (const T& value : values) {
      push_back(value);
    }
  }

  static constexpr size_type capacity() { return N; }
  size_type size() const { return this->size_; }
  bool empty() const { return this->size_ == 0; }

  void push_back(const T& value) { std::construct_at(this->data_ + this->size_++, value); }
  void pop_back() { --this->size_; }
  void clear() { this->size_ = 0; }

  T& operator[](size_type index) { return this->data_[index]; }
  const T& operator[](size_type index) const { return this->data_[index]; }
  T& front() { return this->data_[0]; }
  const T& front() const { return this->data_[0]; }
  T& back() { return this->data_[this->size_ - 1]; }
  const T& back() const { return this->data_[this->size_ - 1]; }

  T* data() { return this->data_; }
  const T* data() const { return this->data_; }
  iterator begin() { return this->data_; }
  iterator end() { return this->data_ + this->size_; }
  const_iterator begin() const { return this->data_; }
  const_iterator end() const { return this->data_ + this->size_; }

  // Compares the used elements only; slots past the count are not part of the value.
  friend bool operator==(const StaticVector& lhs, const StaticVector& rhs) {
    if (lhs.size_ != rhs.size_) {
      return false;
    }
    for (size_type i = 0; i < lhs.size_; ++i) {
      if (!(lhs.data_[i] == rhs.data_[i])) {
        return false;
      }
    }
    return true;
  }
};

}  // namespace engine
