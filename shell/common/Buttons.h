// How the shell's buttons answer a press, and their captions.
#pragma once

#include <functional>

#include "core/config/TextId.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"

namespace mv {

// The middle of a button's face, which lies above its shade.
inline constexpr Vec2 kOnButtonFace{0, 4};

// Gives the press feedback, about the widget's present scale, and calls `pressed` on a release inside.
// While `ready` says no, the press is silent and does nothing.
void setPressHandler(Widget& widget, std::function<void()> pressed, std::function<bool()> ready = {});

template <class W>
W* onPress(W* widget, std::function<void()> pressed, std::function<bool()> ready = {}) {
  setPressHandler(*widget, std::move(pressed), std::move(ready));
  return widget;
}

// A white label at an offset from the button's centre. It shrinks rather than overflow.
Label* addCaption(Node* button, const std::string& text, int size, Vec2 offset = kOnButtonFace);
Label* addCaption(Node* button, TextId text, int size, Vec2 offset = kOnButtonFace);

// Gives a button the picture and the caption of a switch that is on or off.
void showSwitch(Button* button, bool on);

}  // namespace mv
