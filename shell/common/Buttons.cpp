/*
 * Joins a widget's touches to feedback and a callback, and lays captions on buttons. Both kinds of
 * caption end in the addCaption that takes a string, and showSwitch builds on them, so all shrink
 * by the same rule.
 */
#include "shell/common/Buttons.h"

#include "core/data/GameDataManager.h"
#include "shell/common/Labels.h"

namespace mv {
namespace {

constexpr float kCaptionMargin = 16;  // px on either side
constexpr int kSwitchCaptionTag = 666;
constexpr int kSwitchCaptionSize = 24;
constexpr float kSwitchCaptionShift = 15;  // px away from the knob

}  // namespace

void setPressHandler(Widget& widget, std::function<void()> pressed, std::function<bool()> ready) {
  // The scale is read now, so set it before the handler. `ready` is asked again in each phase, so
  // a press can lose its effect before the release.
  widget.onTouch([&widget, scale = widget.scaleX(), pressed, ready](TouchPhase phase, const Touch&) {
    const bool acts = !ready || ready();
    gameData().showButtonClickAction(&widget, phase, acts, scale);
    if (phase == TouchPhase::Ended && acts && pressed) pressed();
  });
}

Label* addCaption(Node* button, const std::string& text, int size, Vec2 offset) {
  Label* caption =
      button->addChildAt(gameData().getLocaleLabel(text, size), button->size().centre() + offset);
  // An offset brings the caption nearer to one side, so it counts twice. A button 200 wide with a
  // shift of 15 leaves 200 - 2 * (16 + 15) = 138 px.
  caption->shrinkToFit(std::max(0.0f, button->width() - 2 * (kCaptionMargin + std::abs(offset.x))));
  return caption;
}

Label* addCaption(Node* button, TextId text, int size, Vec2 offset) {
  return addCaption(button, gameData().getLocaleText(text), size, offset);
}

void showSwitch(Button* button, bool on) {
  button->setPicture(on ? "theme/image/zanting_06.png" : "theme/image/zanting_07.png");
  // Without this, captions would pile up as the switch changes.
  button->removeChild(kSwitchCaptionTag);
  const Vec2 offset{on ? -kSwitchCaptionShift : kSwitchCaptionShift, 0};
  Label* caption = addCaption(button, on ? TextId::On : TextId::Off, kSwitchCaptionSize, offset);
  caption->setColor(on ? kWhite : kCaptionInk);
  caption->setTag(kSwitchCaptionTag);
}

}  // namespace mv
