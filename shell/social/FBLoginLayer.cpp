/*
 * Leads a login from the button to its outcome. logIn() opens the device's login under a busy
 * indicator; the token that comes back is passed on to social(), and the result arrives as another
 * event. Success removes the window, while a failure at either stage shows a message and leaves
 * the window open for another try.
 */
#include "shell/social/FBLoginLayer.h"

#include "core/bridge/BridgeAd.h"
#include "core/data/GameDataManager.h"
#include "core/social/FBManager.h"
#include "engine/action/Actions.h"
#include "engine/ui/Text.h"
#include "shell/common/LayerMsg.h"
#include "shell/social/LoginReward.h"

namespace mv {
namespace {

enum Tag {
  kTitle = 101,
  kReward = 102,
  kFirstBenefit = 103,
  kSecondBenefit = 104,
  kThirdBenefit = 105,
  kNote = 106,
  kLogIn = 200,
  kClose = 201,
  kLogInCaption = 429,
};

constexpr std::pair<Tag, TextId> kTexts[] = {
    {kReward, TextId::LoginReward},
    {kFirstBenefit, TextId::LoginBenefit1},
    {kSecondBenefit, TextId::LoginBenefit2},
    {kThirdBenefit, TextId::LoginBenefit3},
    {kNote, TextId::LoginNote},
};

constexpr int kMessageZ = 666;
constexpr float kLeaveSeconds = 0.1f;

}  // namespace

FBLoginLayer::FBLoginLayer() {
  for (const char* event : {events::kTokenGot, events::kTokenFail, events::kLoginFail, events::kLoginOk}) {
    addQMHandler(event, 0);
  }
  addCover();
  addPanel("theme/fb/fb_queren.csb")->setOpacity(0);
  logInButton_ = button(kLogIn, [this] { logIn(); });
  // The window can be closed in the middle of a login, so the busy indicator is taken away with
  // it.
  button(kClose, [this] { close(BridgeAd::removeLoading); });
  showTexts();
  popIn();
}

void FBLoginLayer::showTexts() {
  panel()->part<Text>(kTitle)->setText("Facebook");
  panel()->part<Text>(kLogIn, kLogInCaption)->setText(gameData().getLocaleText(TextId::LoginButton));
  for (const auto& [tag, text] : kTexts) {
    // The amount comes from the constant that payLoginReward pays, so the promise and the payment
    // stay equal: "<para1>" becomes "50".
    panel()->part<Text>(tag)->setText(
        gameData().textReplace(text, "<para1>", std::to_string(kLoginRewardWatermelons)));
  }
}

void FBLoginLayer::logIn() {
  BridgeAd::onFacebookLogin();
  BridgeAd::addLoading();
  BridgeAd::sendEvent("LoginFacebookClicked");
  // Stays disabled until fail(), so a second press cannot start another login beside the first.
  logInButton_->setEnabled(false);
}

void FBLoginLayer::onQMEvent(const tagQMEvent& event) {
  if (event.name == events::kTokenGot) {
    // A token is not yet a login: the indicator stays until kLoginOk or a failure.
    social().onFacebookLoginOk(event.text);
  } else if (event.name == events::kLoginOk) {
    succeed();
  } else if (event.name == events::kTokenFail || event.name == events::kLoginFail) {
    fail();
  }
}

void FBLoginLayer::succeed() {
  BridgeAd::removeLoading();
  run(sequence(delay(kLeaveSeconds), removeSelf()));
}

void FBLoginLayer::fail() {
  BridgeAd::removeLoading();
  addChild(make<LayerMsg>(E_MsgBoxType::Ok, TextId::LoginFailed), kMessageZ);
  logInButton_->setEnabled(true);
}

}  // namespace mv
