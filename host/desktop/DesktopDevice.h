// The device as a desktop computer has it. It shows no adverts, and nothing leaves the machine but the
// links that the player opens.
#pragma once

#include <utility>

#include "host/Device.h"

namespace mv {

class DesktopDevice : public Device {
 public:
  // In the writable folder. Without it, a login fails.
  static constexpr const char* kTokenFile = "social-token.txt";

  void setMoreGamesLink(std::string link) { moreGamesLink_ = std::move(link); }
  bool takeVideoRequest() { return std::exchange(videoRequested_, false); }
  bool hasQuit() const { return hasQuit_; }

  void showVideo() override { videoRequested_ = true; }
  bool isVideoReady() override { return true; }
  void gotoMore() override { gotoLink(moreGamesLink_); }
  void gotoLink(const std::string& url) override;
  void share(const std::string& sentence) override;
  void GASend(const std::string& category, const std::string& action) override;
  void pushMessage(const std::string& text, int seconds) override;
  void loginFacebook() override;
  std::string getVersion() override;
  std::string language() override;
  void showMessageBox(const std::string& title, const std::string& text) override;
  void quit() override { hasQuit_ = true; }

 private:
  std::string moreGamesLink_;
  bool videoRequested_ = false;
  bool hasQuit_ = false;
};

// The game's own folder under the XDG data folder.
std::string desktopDataFolder();

}  // namespace mv
