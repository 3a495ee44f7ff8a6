// A device for scripted play and tests: it notes what is asked of it and answers as it is told to.
#pragma once

#include "host/Device.h"

namespace mv {

class ScriptedDevice : public Device {
 public:
  void setVideoReady(bool ready) { videoReady_ = ready; }
  void setLanguage(std::string language) { language_ = std::move(language); }
  bool hasQuit() const { return hasQuit_; }
  // The requests since the last call, each as its name and arguments: "GASend Marblevane5 Play_2048".
  // Questions, which screens may ask every step, are left out.
  std::vector<std::string> takeCalls();

  void showAds() override { note("showAds"); }
  void hideAds() override { note("hideAds"); }
  void showVideo() override { note("showVideo"); }
  bool isVideoReady() override { return videoReady_; }
  void showInterstritial(int id, int seconds) override;
  void gotoMore() override { note("gotoMore"); }
  void gotoLink(const std::string& url) override { note("gotoLink " + url); }
  void share(const std::string& sentence) override { note("share " + sentence); }
  void GASend(const std::string& category, const std::string& action) override;
  void pushMessage(const std::string& text, int seconds) override;
  void showLoading() override { note("showLoading"); }
  void removeLoading() override { note("removeLoading"); }
  void loginFacebook() override { note("loginFacebook"); }
  std::string getVersion() override;
  std::string language() override { return language_; }
  void showMessageBox(const std::string& title, const std::string& text) override;
  void quit() override;

 private:
  void note(std::string call) { calls_.push_back(std::move(call)); }

  std::vector<std::string> calls_;
  std::string language_ = "en";
  bool videoReady_ = false;
  bool hasQuit_ = false;
};

}  // namespace mv
