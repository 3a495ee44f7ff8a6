// The named process-wide services. Each is made on first use, on the main thread, and lives until the
// program shuts down; a test that restarts the program in-process then gets new ones.
#pragma once

namespace mv {

// Destroys every singleton, the last made first.
void destroySingletons();

namespace detail {
void rememberSingleton(void (*destroy)());
}

// `class Thing : public Singleton<Thing>`, with a public or befriended default constructor.
template <class T>
class Singleton {
 public:
  Singleton(const Singleton&) = delete;
  Singleton& operator=(const Singleton&) = delete;

  static T* getInstance() {
    if (!instance_) {
      instance_ = new T;
      detail::rememberSingleton([] {
        delete instance_;
        instance_ = nullptr;
      });
    }
    return instance_;
  }

  // The instance if there is one: for destructors, which must not bring a service back to life.
  static T* existingInstance() { return instance_; }

 protected:
  Singleton() = default;
  ~Singleton() = default;

 private:
  static inline T* instance_ = nullptr;
};

}  // namespace mv
