/*
 * Turns a text id into a Wording, then builds the window from it in one pass: cover, panel,
 * buttons, texts, pop-in. The answers all go through close, so the first one counts and its
 * callback waits for the pop-out.
 */
#include "shell/common/LayerMsg.h"

#include "core/data/GameDataManager.h"
#include "engine/ui/Text.h"
#include "shell/common/Buttons.h"
#include "shell/common/Labels.h"
#include "shell/social/LoginReward.h"

namespace mv {
namespace {

constexpr int kOkTag = 200;
constexpr int kCancelTag = 201;
constexpr int kLoneOkTag = 202;
constexpr int kTitleTag = 300;
constexpr int kBodyTag = 301;
constexpr int kTitleSize = 48;
constexpr int kCaptionSize = 32;

}  // namespace

struct LayerMsg::Wording {
  std::string body;
  TextId title = TextId::MessageTitle;
  TextId ok = TextId::Ok;
  TextId cancel = TextId::Cancel;
  bool coverCancels = true;
};

LayerMsg::LayerMsg(E_MsgBoxType type, TextId text, Callback ok, Callback cancel) {
  build(type, wordingOf(text), std::move(ok), std::move(cancel));
}

LayerMsg::LayerMsg() {
  // With no callbacks, the button and the cover just close the box.
  build(E_MsgBoxType::Ok, {gameData().localized({"西瓜数量不足。", "Not enough melons."})}, {}, {});
}

LayerMsg::Wording LayerMsg::wordingOf(TextId text) {
  const auto body = [](TextId id) { return gameData().textReplace(gameData().getLocaleText(id)); };
  // This has to come before the lookup at the end, since kRatePrompt is a marker and not the id of
  // a text.
  if (text == kRatePrompt) {
    return {body(TextId::RateBody), TextId::RateTitle, TextId::RateAccept, TextId::RateDecline, false};
  }
  if (text == TextId::FirstLoginReward)
    return {gameData().textReplace(text, "<para1>", std::to_string(kLoginRewardWatermelons))};
  return {body(text)};
}

void LayerMsg::build(E_MsgBoxType type, const Wording& wording, Callback ok, Callback cancel) {
  const Callback accept = [this, ok] { close(ok); };
  const Callback decline = [this, cancel] { close(cancel); };
  // A touch on the cover runs `cancel` even in a box with one button, never `ok`. For the rating
  // prompt the callback is empty, so such a touch does nothing.
  addCover(wording.coverCancels ? decline : Callback());
  addPanel("theme/msgbox/msgbox.csb");

  const bool asks = type == E_MsgBoxType::OkAndCancel;
  for (const int tag : {kOkTag, kCancelTag, kLoneOkTag}) {
    // When the box asks, 200 and 201 show and 202 is hidden; otherwise it is the other way round.
    panel()->part(tag)->setVisible(asks == (tag != kLoneOkTag));
  }
  addCaption(button(asks ? kOkTag : kLoneOkTag, accept), wording.ok, kCaptionSize);
  if (asks) addCaption(button(kCancelTag, decline), wording.cancel, kCaptionSize);

  placeLabel(panel(), kTitleTag, wording.title, kTitleSize);
  Text* body = panel()->part<Text>(kBodyTag);
  body->setColor(kBodyInk);
  body->setText(wording.body);
  popIn();
}

}  // namespace mv
