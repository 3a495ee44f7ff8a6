// The device as the static methods of a Java class. A method that the class lacks, or that throws, does
// nothing and answers false or an empty text.
#pragma once

#include <jni.h>

#include "host/Device.h"

namespace mv {

class JniDevice : public Device {
 public:
  // The class is kept, because only the app's class loader can find it, and native threads have none.
  JniDevice(JNIEnv& java, jclass bridge);
  ~JniDevice() override;

  void showAds() override;
  void hideAds() override;
  void showVideo() override;
  bool isVideoReady() override;
  void showInterstritial(int id, int seconds) override;
  void gotoMore() override;
  void gotoLink(const std::string& url) override;
  void share(const std::string& sentence) override;
  void GASend(const std::string& category, const std::string& action) override;
  void pushMessage(const std::string& text, int seconds) override;
  void showLoading() override;
  void removeLoading() override;
  void loginFacebook() override;
  std::string getVersion() override;
  std::string language() override;

 private:
  template <class... Arguments>
  void call(const char* name, const char* signature, const Arguments&... arguments);

  JavaVM* machine_ = nullptr;
  jclass bridge_ = nullptr;
};

}  // namespace mv
