/*
 * Assembles the buttons from two layouts: a bar with the ways out and the social button, and a
 * separate one for the video button, so that it can be replaced alone. Each layout plays its
 * entrance once and then loops. The ways out act on release, while the other two run callbacks
 * that the owner sets after construction.
 */
#include "shell/result/GameOverSelectBtn.h"

#include "core/data/GameDataManager.h"
#include "engine/base/Format.h"
#include "engine/base/Random.h"
#include "engine/layout/Layout.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "shell/common/Buttons.h"
#include "shell/common/Labels.h"
#include "shell/common/ScreenLayout.h"
#include "shell/play/Destinations.h"
#include "shell/result/GameOverLayer.h"

namespace mv {
namespace {

enum Tag {
  kVideo = 200,
  kSocial = 201,
  kBack = 202,
  kReplay = 203,
  kHome = 204,
  kCaption = 300,
  kPay = 310,
  kSocialLabel = 666
};

constexpr int kVideoWatermelons = 30;
constexpr int kRestFrame = 60;

struct SocialLook {
  const char* picture;
  TextId text;
};

// In the order of `SocialButton`.
constexpr SocialLook kSocialLooks[] = {
    {"theme/image/over_bx_05_en.png", TextId::Rate},
    {"theme/image/over_bx_04_en.png", TextId::Share},
    {"theme/image/over_bx_02_en.png", TextId::Ranking},
    {"theme/image/over_bx_02_en.png", TextId::ResultLogIn},
};

void write(Text* place, std::string text) {
  place->setFontSize(38);
  place->setText(std::move(text));
}

}  // namespace

GameOverSelectBtn::GameOverSelectBtn(VideoButton video, SocialButton social, GameOverLayer& screen)
    : screen_(screen) {
  initWithGameOverBtn(video, social);
}

void GameOverSelectBtn::initWithGameOverBtn(VideoButton video, SocialButton social) {
  reseed48FromClock();
  listen({});
  bar_ = addLayout("baoxiang");
  addWayOut(kBack, goToSelection);
  addWayOut(kReplay, [] { gameData().playAgain(); });
  addWayOut(kHome, goHome);
  addSocialButton(social);
  addVedioBtn(video);
}

Layout* GameOverSelectBtn::addLayout(const std::string& name) {
  Layout* layout = addChild(make<Layout>(layoutForScreen("theme/image/" + name)));
  layout->play("1", [layout] { layout->loop("2"); });
  return layout;
}

void GameOverSelectBtn::addWayOut(int tag, Callback leave) {
  Button* button = bar_->part<Button>(tag);
  // This runs for every touch phase, so the screen hears of the leaving from the first touch,
  // ahead of the release that calls `leave`.
  button->onTouch([this, button, leave = std::move(leave)](TouchPhase phase, const Touch&) {
    screen_.setLeaving();
    GameDataManager::showButtonClickAction(button, phase, true, 1);
    if (phase == TouchPhase::Ended) leave();
  });
}

void GameOverSelectBtn::addSocialButton(SocialButton kind) {
  Button* button = bar_->part<Button>(kSocial);
  // Created empty, because showSocial() below writes the text and needs the label to exist.
  socialLabel_ = placeLabel(button, kCaption, "", 36);
  socialLabel_->setTag(kSocialLabel);
  showSocial(kind);
  onPress(button, [this] {
    // Empty until the owner calls onSocial(), and calling an empty std::function throws.
    if (socialCallback_) socialCallback_();
  });
}

void GameOverSelectBtn::showSocial(SocialButton kind) {
  // The enum starts at 1 and the table at 0, so `Ranking` = 3 reads entry 2. A new kind needs its
  // row at the matching place.
  const SocialLook& look = kSocialLooks[static_cast<int>(kind) - 1];
  bar_->part<Button>(kSocial)->setPictures(look.picture);
  socialLabel_->setText(gameData().getLocaleText(look.text));
}

void GameOverSelectBtn::addVedioBtn(VideoButton kind) {
  const bool pays = kind == VideoButton::Watermelons;
  video_ = addLayout(pays ? "shipin" : "kaibaoxiang");
  write(video_->part<Text>(kVideo, kCaption),
        gameData().getLocaleText(pays ? TextId::WatchVideo : TextId::OpenChest));
  if (pays) write(video_->part<Text>(kVideo, kPay), format("X%d", kVideoWatermelons));
  onPress(video_->part<Button>(kVideo), [this] {
    // The callback is held by this object, not by the button, so it still works after
    // refreshCustomVedio() has swapped the button.
    if (videoCallback_) videoCallback_();
  });
}

Vec2 GameOverSelectBtn::videoButtonPosition() const { return video_->part(kVideo)->position(); }

void GameOverSelectBtn::stopLightAction() { video_->hold(kRestFrame); }

void GameOverSelectBtn::refreshCustomVedio() {
  // The swap waits for the end of movement "3". The old layout must go before addVedioBtn() points
  // `video_` at the new one, or the new one would be removed.
  video_->play("3", [this] {
    video_->removeFromParent();
    addVedioBtn(VideoButton::Watermelons);
  });
}

}  // namespace mv
