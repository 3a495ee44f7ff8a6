/*
 * Draws the stage or a lone node with the window's renderer and hands back the pixels, or only
 * waits until they are drawn. `Window::any` supplies the renderer, opening an unseen window if
 * need be; without one the result is empty or false.
 */
#include "engine/render/Snapshot.h"

#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "engine/render/OffscreenTarget.h"
#include "engine/render/Renderer.h"
#include "engine/render/Window.h"
#include "engine/scene/Stage.h"

namespace mv {

std::optional<Bitmap> snapshotStage(Size pixels) {
  Window* window = Window::any();
  if (!window) return std::nullopt;
  stage().draw(window->renderer().begin({windowSize(), pixels}));
  return window->renderer().capture();
}

bool paintStage(Size pixels) {
  Window* window = Window::any();
  if (!window) return false;
  const OffscreenTarget target(pixels);
  if (!target.works()) return false;
  Renderer& renderer = window->renderer();
  stage().draw(renderer.begin({windowSize(), pixels}));
  renderer.paint();
  renderer.finish();
  return true;
}

std::optional<Bitmap> snapshot(const Node& node, Size size) {
  Window* window = Window::any();
  if (!window) return std::nullopt;
  // Design and surface get the same whole size, so the scale is exactly 1: 100.7 by 50.2 gives 100
  // by 50 pixels.
  const Size whole{std::floor(size.width), std::floor(size.height)};
  node.visit(window->renderer().begin({whole, whole}), {});
  return window->renderer().capture();
}

bool saveAsJpeg(const Node& node, Size size, std::string_view name) {
  const std::string file = files().writablePath(name);
  const auto bitmap = snapshot(node, size);
  if (bitmap && bitmap->saveJpeg(file)) return true;
  logLine("cannot write " + file);
  return false;
}

int countDrawCalls() {
  // A canvas of its own leaves the renderer's last frame alone, which `repaint` needs.
  Canvas canvas;
  canvas.clear(windowSize());
  stage().draw(canvas);
  return canvas.drawCalls();
}

}  // namespace mv
