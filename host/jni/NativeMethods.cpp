// Loading the library makes Java the device, and gives the bridge class its four native methods.
//
// The Java machine runs `JNI_OnLoad` again whenever it loads a library that needs this one and has no
// `JNI_OnLoad` of its own. Every such load finds the device that the first one made, so the program's
// listener keeps hearing Java.
#include <algorithm>
#include <atomic>
#include <string>

#include "host/jni/JavaScope.h"
#include "host/jni/JniDevice.h"

namespace mv {
namespace {

// Never destroyed: Java threads may call back for as long as the process lasts.
std::atomic<JniDevice*> loadedDevice = nullptr;

void onVideoFinished(JNIEnv*, jclass, jint ok) { loadedDevice.load()->reportVideoFinished(ok); }

void onAdsImageDownloadOk(JNIEnv* java, jclass, jstring picture, jstring link) {
  loadedDevice.load()->reportAdsImage(fromJavaString(*java, picture), fromJavaString(*java, link));
}

void onBackPressed(JNIEnv*, jclass) { loadedDevice.load()->reportBackPressed(); }

void onFacebookToken(JNIEnv* java, jclass, jstring token) {
  loadedDevice.load()->reportFacebookToken(fromJavaString(*java, token));
}

// One by one, so that a class which declares only some of them still gets those.
template <class Function>
void bind(JNIEnv& java, jclass bridge, std::string name, std::string signature, Function* function) {
  const JNINativeMethod method{name.data(), signature.data(), reinterpret_cast<void*>(function)};
  java.RegisterNatives(bridge, &method, 1);
  if (java.ExceptionCheck()) java.ExceptionClear();
}

// The device, made by the first load that finds the bridge class. The class is found before this runs:
// finding it may run its static initialiser, which may load the library again on this same thread, and
// that load must not come upon the device half made.
JniDevice* deviceMadeOnce(JNIEnv& java, jclass bridge) {
  static JniDevice* const made = new JniDevice(java, bridge);
  return made;
}

// A class of another class loader is another class, and each one that loads the library gets the methods.
void load(JNIEnv& java, jclass bridge) {
  loadedDevice = deviceMadeOnce(java, bridge);
  bind(java, bridge, "OnVideoFinished", "(I)V", onVideoFinished);
  bind(java, bridge, "OnAdsImageDownloadOk", "(Ljava/lang/String;Ljava/lang/String;)V", onAdsImageDownloadOk);
  bind(java, bridge, "OnBackPressed", "()V", onBackPressed);
  bind(java, bridge, "OnFacebookToken", "(Ljava/lang/String;)V", onFacebookToken);
}

// Left pending, the error is what `System.loadLibrary` throws. It names the class, and carries why the
// class loader could not provide it.
void refuse(JNIEnv& java) {
  jthrowable cause = java.ExceptionOccurred();
  java.ExceptionClear();
  std::string className = MV_JNI_BRIDGE_CLASS;
  std::ranges::replace(className, '/', '.');
  const std::string message = "libmarblevane_jni needs the class " + className +
                              ", which the class loader that loads it cannot provide";
  jclass type = java.FindClass("java/lang/UnsatisfiedLinkError");
  jobject error = java.NewObject(type, java.GetMethodID(type, "<init>", "(Ljava/lang/String;)V"),
                                 java.NewStringUTF(message.c_str()));
  if (!error) return;  // what stopped it is pending instead
  if (cause) {
    java.CallObjectMethod(
        error, java.GetMethodID(type, "initCause", "(Ljava/lang/Throwable;)Ljava/lang/Throwable;"), cause);
    java.ExceptionClear();
  }
  java.Throw(static_cast<jthrowable>(error));
}

}  // namespace
}  // namespace mv

extern "C" JNIEXPORT jint JNI_OnLoad(JavaVM* machine, void* /*reserved*/) {
  JNIEnv* java = nullptr;
  if (machine->GetEnv(reinterpret_cast<void**>(&java), JNI_VERSION_1_6) != JNI_OK) return JNI_ERR;
  jclass bridge = java->FindClass(MV_JNI_BRIDGE_CLASS);
  if (!bridge) {
    mv::refuse(*java);
    return JNI_ERR;
  }
  mv::load(*java, bridge);
  java->DeleteLocalRef(bridge);
  return JNI_VERSION_1_6;
}
