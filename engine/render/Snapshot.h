// Drawing into a bitmap instead of the window. It needs no display; with no GL at all it gives nothing.
#pragma once

#include <optional>
#include <string_view>

#include "engine/render/Bitmap.h"

namespace mv {

class Node;

// The stage as a window of that many pixels would show it, bars included.
std::optional<Bitmap> snapshotStage(Size pixels);
// Draws the same offscreen, as a frame would be, and waits until the driver has drawn it. False without GL.
bool paintStage(Size pixels);
// The area from the origin to `size` of the node's parent space, one pixel to a unit. The node need not be
// in a scene.
std::optional<Bitmap> snapshot(const Node& node, Size size);
// That snapshot as a file of this name in the writable folder. A failure is logged.
bool saveAsJpeg(const Node& node, Size size, std::string_view name);

// How many draw calls the stage takes now. Needs no GL.
int countDrawCalls();

}  // namespace mv
