/*
 * Fills the two slots from what is waiting and opens the matching window on a press. The
 * constructor sets up the presses only; checkSmallButton() then settles pictures and visibility
 * and has to be called again when mail or gift changes.
 */
#include "shell/home/SmallButtons.h"

#include "core/bridge/BridgeAd.h"
#include "core/data/GameDataManager.h"
#include "core/social/FBManager.h"
#include "engine/layout/Layout.h"
#include "shell/common/Buttons.h"
#include "shell/gifts/LayerLogin.h"
#include "shell/gifts/LayerMail.h"
#include "shell/home/HomeTags.h"

namespace mv {
namespace {

constexpr char kMailPicture[] = "zhujiemian/zhujiemian_youjian.png";
constexpr char kDailyGiftPicture[] = "zhujiemian/zhujiemian_2rili3.png";

bool dailyGiftWaits() { return gameData().getTodayLoginGift() != -1; }

}  // namespace

SmallButtons::SmallButtons(Node& screen, Layout& layout, RedPoints& redPoints)
    : screen_(screen),
      redPoints_(redPoints),
      first_(layout.part<Button>(home_tag::kFirstSlot)),
      second_(layout.part<Button>(home_tag::kSecondSlot)) {
  // hasMail_ is read at the press, so the slot opens what its picture showed at the last check.
  onPress(first_, [this] { hasMail_ ? openMail() : openDailyGift(); });
  onPress(second_, [this] { openDailyGift(); });
  second_->setPictures(kDailyGiftPicture);
}

void SmallButtons::checkSmallButton() {
  hasMail_ = social().hasMails();
  first_->setPictures(hasMail_ ? kMailPicture : kDailyGiftPicture);
  // With mail and a gift both slots show; with either alone, just the first; with neither, none.
  first_->setVisible(hasMail_ || dailyGiftWaits());
  second_->setVisible(hasMail_ && dailyGiftWaits());
  redPoints_.showMailRedPoint(hasMail_);
}

void SmallButtons::openMail() {
  redPoints_.mailOpened();
  screen_.addChild(make<LayerMail>());
  BridgeAd::sendEvent("MailClick");
}

void SmallButtons::openDailyGift() {
  // The gift may have been claimed since the last check, in which case the slots are brought up to
  // date instead.
  if (!dailyGiftWaits()) return checkSmallButton();
  screen_.addChild(make<LayerLogin>());
}

}  // namespace mv
