// Reference counting in which nothing is freed before the end of the step, so a plain pointer to a
// counted object is good for the whole of the step in which it was obtained.
#pragma once

#include <concepts>
#include <utility>

namespace mv {

// The base of everything counted. A new object that nothing takes hold of lasts until the step ends.
class Counted {
 public:
  Counted(const Counted&) = delete;
  Counted& operator=(const Counted&) = delete;

  // Frees every object that nothing holds. The stage does this after each step.
  static void sweep();

  int holders() const { return holders_; }

 protected:
  Counted();
  virtual ~Counted() = default;

 private:
  template <class T>
  friend class Ref;

  void hold() { ++holders_; }
  void letGo();

  int holders_ = 0;
  bool awaitsSweep_ = false;
};

// A counted handle, for code that keeps an object beyond the step or a node beyond its parent.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(T* object) : object_(object), counted_(object) { hold(); }
  Ref(const Ref& other) : object_(other.object_), counted_(other.counted_) { hold(); }
  Ref(Ref&& other) noexcept { swap(other); }
  ~Ref() {
    if (counted_) counted_->letGo();
  }
  Ref& operator=(Ref other) noexcept {
    swap(other);
    return *this;
  }

  T* get() const { return object_; }
  T* operator->() const { return object_; }
  T& operator*() const { return *object_; }
  operator T*() const { return object_; }

 private:
  void hold() {
    if (counted_) counted_->hold();
  }
  void swap(Ref& other) {
    std::swap(object_, other.object_);
    std::swap(counted_, other.counted_);
  }

  T* object_ = nullptr;
  Counted* counted_ = nullptr;  // kept apart so that a Ref to a merely declared class can be a member
};

// The one way to make a node or any other counted object.
template <std::derived_from<Counted> T, class... Arguments>
T* make(Arguments&&... arguments) {
  return new T(std::forward<Arguments>(arguments)...);
}

}  // namespace mv
