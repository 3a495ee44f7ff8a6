// What lies between a window and the screen below it.
#pragma once

#include <functional>

#include "engine/ui/Panel.h"

namespace mv {

inline constexpr int kDimmed = 216;

// A black panel over the whole window that swallows every touch, for a parent at the window's lower left.
// `touched` is called as a touch begins.
Panel* makeCover(int opacity = kDimmed, std::function<void()> touched = {});

}  // namespace mv
