/*
 * Carries requests from the game to the device and the device's answers back as events. Requests
 * are thin calls that return at once to the caller's flow; the outcome of a video or a login
 * arrives later through the listener, which listenToDevice must have registered first. The one
 * piece of state kept here is whether the banner has been asked for.
 */
#include "core/bridge/BridgeAd.h"

#include "core/data/GameDataManager.h"
#include "core/events/QMEventHelper.h"
#include "host/Device.h"

namespace mv::BridgeAd {
namespace {

constexpr char kAnalyticsCategory[] = "Marblevane5";
constexpr int kBannerHeight = 100;  // design units

// Records the game's last request, not what the device really displays: windows make room as soon
// as showAds is called.
struct Banner : Singleton<Banner> {
  bool shown = false;
};

// Runs on the device's threads, so it touches nothing but the hub's queue.
class NewsAsEvents : public DeviceListener {
  // Only a value of exactly 1 counts as watched; any other is a cancel.
  void onVideoFinished(int ok) override {
    eventHub().dispatchQMEvent(ok == 1 ? events::kVideoOver : events::kVideoCancel);
  }
  // The link is raised before the picture, so whoever reacts to the picture can already have its
  // link.
  void onAdsImageDownloadOk(const std::string& picture, const std::string& link) override {
    eventHub().dispatchQMEvent(events::kPromotionLink, link);
    eventHub().dispatchQMEvent(events::kPromotionPicture, picture);
  }
  void onBackPressed() override { eventHub().dispatchQMEvent(events::kBack); }
  // An empty token means that the login failed.
  void onFacebookToken(const std::string& token) override {
    eventHub().dispatchQMEvent(token.empty() ? events::kTokenFail : events::kTokenGot, token);
  }
};

std::string shareSentence(const std::string& title, const std::string& score, bool whole) {
  if (gameData().isChinese()) {
    return "我在云石5" + (whole ? "" : "-" + title) + "中获得了" + score + "分，快来挑战我吧！";
  }
  return "I got " + score + " points in Marble Vane 5" + (whole ? "" : " : " + title) + ", come and beat me!";
}

}  // namespace

void listenToDevice() {
  // Static because the device is given its address and calls it long after this function has
  // returned.
  static NewsAsEvents listener;
  device().setListener(&listener);
}

void showAds() {
  Banner::getInstance()->shown = true;
  device().showAds();
}

void hideAds() {
  Banner::getInstance()->shown = false;
  device().hideAds();
}

int getFixedLayerHeight() { return Banner::getInstance()->shown ? kBannerHeight : 0; }

void showInterstritial(int id, int seconds) { device().showInterstritial(id, seconds); }

bool isVideoReady() { return device().isVideoReady(); }

void showVideo() { device().showVideo(); }

void gotoMore() { device().gotoMore(); }

void gotoLink(const std::string& url) {
  // An empty address is dropped here and never reaches the device.
  if (!url.empty()) device().gotoLink(url);
}

void share(const std::string& title, const std::string& scoreText, bool whole) {
  device().share(shareSentence(title, scoreText, whole));
}

// The device takes the text first and the delay second, the reverse of this function.
void pushMessage(int seconds, const std::string& text) { device().pushMessage(text, seconds); }

std::string getVersion() { return device().getVersion(); }

void sendEvent(const std::string& name) { GASend(kAnalyticsCategory, name); }

void GASend(const std::string& category, const std::string& action) { device().GASend(category, action); }

void addLoading() { device().showLoading(); }

void removeLoading() { device().removeLoading(); }

void onFacebookLogin() { device().loginFacebook(); }

}  // namespace mv::BridgeAd
