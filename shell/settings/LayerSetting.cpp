/*
 * Runs the settings window: its choices, its two switches and the login state. Buttons made
 * through button() answer only while ready_ is set, from the end of the opening animation until
 * close(). Logging out passes from a question to an upload and a waiting layer, and is completed
 * in onQMEvent when the save succeeds. The child tagged kLogoutWait is the only mark that a logout
 * is pending, so whatever removes it also calls the logout off.
 */
#include "shell/settings/LayerSetting.h"

#include "core/audio/MusicManager.h"
#include "core/bridge/BridgeAd.h"
#include "core/config/DataConfig.h"
#include "core/data/GameDataManager.h"
#include "core/social/FBManager.h"
#include "engine/action/Actions.h"
#include "engine/scene/Stage.h"
#include "shell/common/Buttons.h"
#include "shell/common/Labels.h"
#include "shell/common/LayerMsg.h"
#include "shell/common/ScreenLayout.h"
#include "shell/play/Destinations.h"
#include "shell/settings/LayerLoading.h"
#include "shell/settings/LayerProfile.h"
#include "shell/social/FBLoginLayer.h"

namespace mv {
namespace {

enum Tag : int {
  kWindow = 9,
  kMusicRow = 11,
  kSoundRow = 12,
  kClose = 200,
  kSocial = 203,
  kRecords = 204,
  kMoreGames = 205,
  kLanguage = 206,
  kFeedback = 207,
  kMusicSwitch = 208,
  kSoundSwitch = 209,
  kTitle = 273,
  kMusicCaption = 300,
  kSoundCaption = 301,
  kSocialCaption = 666,
  kLogoutWait = 7312,
};

constexpr Frames kOpening{0, 75};
constexpr Frames kClosing{76, 130};
constexpr int kTitleSize = 60;
constexpr int kCaptionSize = 32;
constexpr Vec2 kCaptionOffset{0, 5};
constexpr int kClosingCoverZ = 999;
constexpr int kWindowZ = 9999;
constexpr float kLongestLogoutWait = 10;  // s; an upload that the server never answers raises no event

}  // namespace

Scene* LayerSetting::createScene() { return Scene::holding(make<LayerSetting>()); }

LayerSetting::LayerSetting() {
  addQMHandler(events::kSaveOk, 0);
  addQMHandler(events::kSaveFail, 0);
  addQMHandler(events::kLoginOk, 1);

  addChild(makeCover());
  rootNode_ = addChildAt(make<Layout>(layoutForScreen("theme/shezhi/shezhi")), windowCentre());
  placeLabel(rootNode_->part(kWindow), kTitle, TextId::SettingsTitle, kTitleSize);

  button(kClose, [this] { close(); });
  socialCaption_ = addChoice(kSocial, TextId::LogIn, [this] { logInOrOut(); });
  socialCaption_->setTag(kSocialCaption);
  showLoginState();
  addChoice(kRecords, TextId::Records, [this] { addChild(make<LayerProfile>(config().games())); });
  addChoice(kMoreGames, TextId::MoreGames, BridgeAd::gotoMore);
  addChoice(kLanguage, TextId::Language, [this] { switchLanguage(); });
  addChoice(kFeedback, TextId::Feedback, BridgeAd::sendMail);
  addSwitches();

  rootNode_->play(kOpening, [this] { ready_ = true; });
  startUpdates();
}

// A login may go on after its window is closed, and the player is logged in once the identity comes.
void LayerSetting::update(float /*dt*/) {
  // Compared with what the caption shows now, so the text is set again only when the state has
  // changed.
  if (social().isLoggedIn() != showsLoggedIn_) showLoginState();
}

// The condition is handed over as a function, so the button can ask for the present value of
// ready_ and not the one at its creation.
Button* LayerSetting::button(int tag, std::function<void()> pressed) {
  return onPress(rootNode_->part<Button>(tag), std::move(pressed), [this] { return ready_; });
}

Label* LayerSetting::addChoice(int tag, TextId caption, std::function<void()> chosen) {
  return addCaption(button(tag, std::move(chosen)), caption, kCaptionSize, kCaptionOffset);
}

void LayerSetting::addSwitches() {
  // Both handlers keep a copy of this function, since they outlive the method. It redraws the
  // switches from the sound manager's own state, so the pictures cannot drift from the settings.
  const auto show = [this] {
    showSwitch(rootNode_->part<Button>(kMusicSwitch), sounds().isMusicOn());
    showSwitch(rootNode_->part<Button>(kSoundSwitch), sounds().isSoundOn());
  };
  button(kMusicSwitch, [show] {
    sounds().setMusicOn(!sounds().isMusicOn());
    show();
  });
  button(kSoundSwitch, [show] {
    sounds().setSoundOn(!sounds().isSoundOn());
    show();
  });
  show();
  placeLabel(rootNode_->part(kMusicRow), kMusicCaption, TextId::Music, kCaptionSize)->setColor(kCaptionInk);
  placeLabel(rootNode_->part(kSoundRow), kSoundCaption, TextId::Sound, kCaptionSize)->setColor(kCaptionInk);
}

// Clearing ready_ silences the buttons made through button(), and the cover goes over the window
// while the closing frames play. The screen changes only when they have ended.
void LayerSetting::close() {
  ready_ = false;
  rootNode_->part<Button>(kClose)->setEnabled(false);
  addChild(makeCover(0), kClosingCoverZ);
  rootNode_->play(kClosing, goHome);
}

void LayerSetting::switchLanguage() {
  // The language is set first because the new window reads its captions while it is being built.
  // The old window has to be removed last: it needs its parent to add the new one.
  gameData().setLanguage(gameData().isChinese() ? "en" : "cn");
  parent()->addChild(make<LayerSetting>());
  removeFromParent();
}

void LayerSetting::showLoginState() {
  showsLoggedIn_ = social().isLoggedIn();
  socialCaption_->setText(gameData().getLocaleText(showsLoggedIn_ ? TextId::LogOut : TextId::LogIn));
}

void LayerSetting::logInOrOut() {
  if (social().isLoggedIn()) {
    const auto confirmed = [this] { uploadBeforeLogout(); };
    addChild(make<LayerMsg>(E_MsgBoxType::OkAndCancel, TextId::LogOutConfirm, confirmed), kWindowZ);
  } else {
    addChild(make<FBLoginLayer>(), kWindowZ);
  }
}

// Logging out wipes the progress on this device, so it waits until the server has it. A login that has
// not yet brought the server's copy has nothing to upload, and ends at once.
void LayerSetting::uploadBeforeLogout() {
  if (social().isLoggingIn()) {
    social().quitFacebook();
    return showLoginState();
  }
  gameData().saveToServer(true);
  // If no answer comes within 10 s the layer removes itself and the player stays logged in. A save
  // that succeeds after that no longer finds the layer, and so logs nobody out.
  addChild(make<LayerLoading>(), kWindowZ, kLogoutWait)
      ->run(sequence(delay(kLongestLogoutWait), removeSelf()));
}

void LayerSetting::onQMEvent(const tagQMEvent& event) {
  // A successful save ends the login only while the waiting layer is up; any other save leaves it
  // alone. The test must come before the next line, which removes that layer.
  if (event.name == events::kSaveOk && child(kLogoutWait)) social().quitFacebook();
  // A failed save ends the wait as well, but without logging out, so progress that did not reach
  // the server is kept. A finished login does not touch the wait.
  if (event.name != events::kLoginOk) removeChild(kLogoutWait);
  showLoginState();
}

}  // namespace mv
