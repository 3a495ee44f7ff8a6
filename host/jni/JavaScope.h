// The Java environment of the current thread, for the length of one call. It attaches the thread if need
// be, and leaves neither local references nor a pending exception behind.
#pragma once

#include <jni.h>

#include <string>

namespace mv {

class JavaScope {
 public:
  explicit JavaScope(JavaVM& machine);
  ~JavaScope();
  JavaScope(const JavaScope&) = delete;
  JavaScope& operator=(const JavaScope&) = delete;

  explicit operator bool() const { return environment_ != nullptr; }
  JNIEnv& operator*() const { return *environment_; }
  JNIEnv* operator->() const { return environment_; }

  // Whether Java has thrown. The exception is cleared.
  bool caught() const;

 private:
  JNIEnv* environment_ = nullptr;
};

// These go through real UTF-8. JNI's own string functions use a variant that spoils emoji.
jstring toJavaString(JNIEnv& java, const std::string& text);
std::string fromJavaString(JNIEnv& java, jobject text);  // null reads as empty

}  // namespace mv
