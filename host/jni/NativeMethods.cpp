// Loading the library makes Java the device, and gives the bridge class its four native methods.
#include "host/jni/JavaScope.h"
#include "host/jni/JniDevice.h"

namespace mv {
namespace {

// Never destroyed: Java threads may call back for as long as the process lasts.
JniDevice* loadedDevice = nullptr;

void onVideoFinished(JNIEnv*, jclass, jint ok) { loadedDevice->reportVideoFinished(ok); }

void onAdsImageDownloadOk(JNIEnv* java, jclass, jstring picture, jstring link) {
  loadedDevice->reportAdsImage(fromJavaString(*java, picture), fromJavaString(*java, link));
}

void onBackPressed(JNIEnv*, jclass) { loadedDevice->reportBackPressed(); }

void onFacebookToken(JNIEnv* java, jclass, jstring token) {
  loadedDevice->reportFacebookToken(fromJavaString(*java, token));
}

// One by one, so that a class which declares only some of them still gets those.
template <class Function>
void bind(const JavaScope& java, jclass bridge, std::string name, std::string signature, Function* function) {
  const JNINativeMethod method{name.data(), signature.data(), reinterpret_cast<void*>(function)};
  java->RegisterNatives(bridge, &method, 1);
  java.caught();
}

bool load(JavaVM& machine) {
  const JavaScope java(machine);
  jclass bridge = java ? java->FindClass(MV_JNI_BRIDGE_CLASS) : nullptr;
  if (!bridge) return false;
  loadedDevice = new JniDevice(*java, bridge);
  bind(java, bridge, "OnVideoFinished", "(I)V", onVideoFinished);
  bind(java, bridge, "OnAdsImageDownloadOk", "(Ljava/lang/String;Ljava/lang/String;)V", onAdsImageDownloadOk);
  bind(java, bridge, "OnBackPressed", "()V", onBackPressed);
  bind(java, bridge, "OnFacebookToken", "(Ljava/lang/String;)V", onFacebookToken);
  return true;
}

}  // namespace
}  // namespace mv

extern "C" JNIEXPORT jint JNI_OnLoad(JavaVM* machine, void* /*reserved*/) {
  return mv::load(*machine) ? JNI_VERSION_1_6 : JNI_ERR;
}
