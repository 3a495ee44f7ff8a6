/*
 * Forwards each device request to a static Java method, looked up by name and signature at every
 * call. Requests without an answer share `call`, while the questions open their own scope because
 * they must read a result before it closes. The scope's destructor clears whatever a lookup or a
 * call left pending, so one failure does not reach the next request.
 */
#include "host/jni/JniDevice.h"

#include "host/jni/JavaScope.h"

namespace mv {
namespace {

jint toJava(JNIEnv& /*java*/, int number) { return number; }
// `call` picks between these two by argument type, so a new kind of argument needs an overload
// here.
jstring toJava(JNIEnv& java, const std::string& text) { return toJavaString(java, text); }

// Null means no environment or no such method. In the second case Java's error stays pending until
// the scope clears it.
jmethodID findStatic(const JavaScope& java, jclass type, const char* name, const char* signature) {
  return java ? java->GetStaticMethodID(type, name, signature) : nullptr;
}

}  // namespace

JniDevice::JniDevice(JNIEnv& java, jclass bridge) : bridge_(static_cast<jclass>(java.NewGlobalRef(bridge))) {
  // An environment belongs to one thread, so the machine is kept, and each call gets its own
  // environment from it.
  java.GetJavaVM(&machine_);
}

JniDevice::~JniDevice() {
  if (const JavaScope java(*machine_); java) java->DeleteGlobalRef(bridge_);
}

template <class... Arguments>
void JniDevice::call(const char* name, const char* signature, const Arguments&... arguments) {
  // JNI does not check the arguments against the signature, so the two must agree: two ints need
  // "(II)V".
  const JavaScope java(*machine_);
  if (jmethodID method = findStatic(java, bridge_, name, signature)) {
    java->CallStaticVoidMethod(bridge_, method, toJava(*java, arguments)...);
  }
}

void JniDevice::showAds() { call("showAds", "()V"); }
void JniDevice::hideAds() { call("hideAds", "()V"); }
void JniDevice::showVideo() { call("showVideo", "()V"); }
void JniDevice::showInterstritial(int id, int seconds) { call("showInterstritial", "(II)V", id, seconds); }
void JniDevice::gotoMore() { call("gotoMore", "()V"); }
void JniDevice::gotoLink(const std::string& url) { call("gotoLink", "(Ljava/lang/String;)V", url); }
void JniDevice::share(const std::string& sentence) { call("share", "(Ljava/lang/String;)V", sentence); }
void JniDevice::showLoading() { call("showLoading", "()V"); }
void JniDevice::removeLoading() { call("removeLoading", "()V"); }
void JniDevice::loginFacebook() { call("loginFacebook", "()V"); }

void JniDevice::GASend(const std::string& category, const std::string& action) {
  call("GASend", "(Ljava/lang/String;Ljava/lang/String;)V", category, action);
}

void JniDevice::pushMessage(const std::string& text, int seconds) {
  call("pushMessage", "(Ljava/lang/String;I)V", text, seconds);
}

bool JniDevice::isVideoReady() {
  const JavaScope java(*machine_);
  jmethodID method = findStatic(java, bridge_, "isVideoReady", "()Z");
  // The order matters: a null method is never called, and the exception check comes after the
  // call, turning a throw into false.
  return method && java->CallStaticBooleanMethod(bridge_, method) && !java.caught();
}

std::string JniDevice::getVersion() {
  const JavaScope java(*machine_);
  jmethodID method = findStatic(java, bridge_, "getVersion", "()Ljava/lang/String;");
  if (!method) return {};
  jobject version = java->CallStaticObjectMethod(bridge_, method);
  // A null version gives an empty text through `fromJavaString`.
  return java.caught() ? "" : fromJavaString(*java, version);
}

std::string JniDevice::language() {
  const JavaScope java(*machine_);
  if (!java) return Device::language();
  // Locale is a system class, so it can be found from a native thread too.
  jclass type = java->FindClass("java/util/Locale");
  jobject locale =
      java->CallStaticObjectMethod(type, findStatic(java, type, "getDefault", "()Ljava/util/Locale;"));
  if (java.caught()) return Device::language();
  jobject code =
      java->CallObjectMethod(locale, java->GetMethodID(type, "getLanguage", "()Ljava/lang/String;"));
  return java.caught() ? Device::language() : fromJavaString(*java, code);
}

}  // namespace mv
