// Plays a recorded canvas with OpenGL ES 2. It belongs to the window, whose context it needs.
#pragma once

#include <optional>

#include "engine/render/Canvas.h"
#include "engine/render/Programs.h"
#include "engine/render/UploadedTextures.h"
#include "engine/render/Viewport.h"

namespace mv {

class Renderer {
 public:
  Renderer();
  ~Renderer();

  bool works() const { return programs_.linked(); }

  // A frame is `begin`, drawing on the canvas, and then `paint` or `capture`.
  Canvas& begin(const Viewport& viewport);
  // Onto the window.
  void paint();
  // Into memory. Nothing if the driver has no surface of that size.
  std::optional<Bitmap> capture();
  // Paints the last frame again from the quads that the driver already has.
  void repaint();
  // Waits until everything is painted.
  void finish() const;
  // Draws through a mask where it cannot be seen, so that the first scene that has one starts as quickly
  // as any other. The frame after the first does it by itself.
  void prepareMasks();

 private:
  void upload(const Canvas& canvas);
  void clearSurface() const;
  void play(const Canvas::Batch& batch);
  void applyScissor(const std::optional<Rect>& box) const;

  Programs programs_;
  UploadedTextures textures_;
  unsigned quadBuffer_ = 0;
  unsigned indexBuffer_ = 0;
  Canvas canvas_;
  Viewport viewport_{{1, 1}, {1, 1}};
  int paintedFrames_ = 0;
  bool masksPrepared_ = false;
};

}  // namespace mv
