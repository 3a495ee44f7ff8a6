// Everything that the game asks of the device it runs on, and the news that the device sends back.
//
// The base class is a device that has none of it: every request is ignored.
#pragma once

#include <functional>
#include <mutex>
#include <string>
#include <vector>

namespace mv {

// Called on whichever thread the device pleases, one call at a time.
class DeviceListener {
 public:
  virtual ~DeviceListener() = default;

  virtual void onVideoFinished(int ok) = 0;  // 1 when it was watched to the end
  virtual void onAdsImageDownloadOk(const std::string& picture, const std::string& link) = 0;
  virtual void onBackPressed() = 0;
  virtual void onFacebookToken(const std::string& token) = 0;  // empty when the login failed
};

class Device {
 public:
  // The newest device is the one that `device()` answers, for as long as it lives.
  Device();
  virtual ~Device();
  Device(const Device&) = delete;
  Device& operator=(const Device&) = delete;

  // Requests, on the main thread.
  virtual void showAds() {}
  virtual void hideAds() {}
  virtual void showVideo() {}
  virtual bool isVideoReady() { return false; }
  virtual void showInterstritial(int /*id*/, int /*seconds*/) {}
  virtual void gotoMore() {}
  virtual void gotoLink(const std::string& /*url*/) {}
  virtual void share(const std::string& /*sentence*/) {}
  virtual void GASend(const std::string& /*category*/, const std::string& /*action*/) {}
  virtual void pushMessage(const std::string& /*text*/, int /*seconds*/) {}
  virtual void showLoading() {}
  virtual void removeLoading() {}
  virtual void loginFacebook() {}
  virtual std::string getVersion() { return {}; }

  virtual std::string language() { return "en"; }  // of the locale, as in ISO 639-1: Chinese is "zh"
  virtual void showMessageBox(const std::string& /*title*/, const std::string& /*text*/) {}
  virtual void quit() {}  // once the current step is over

  // News that came while there was no listener is handed to the next one at once.
  void setListener(DeviceListener* listener);

  // News, from any thread.
  void reportVideoFinished(int ok);
  void reportAdsImage(std::string picture, std::string link);
  void reportBackPressed();
  void reportFacebookToken(std::string token);

 private:
  using News = std::function<void(DeviceListener&)>;
  void report(News news);

  std::mutex mutex_;
  DeviceListener* listener_ = nullptr;
  std::vector<News> unheard_;
};

Device& device();

}  // namespace mv
