// The process's one window with its GL ES 2 context. It shows the stage as large as fits, between bars.
// It outlives the singletons, because a context is slow to make. Events are the host's business.
#pragma once

#include <memory>
#include <string>

#include "engine/app/Application.h"
#include "engine/base/Geometry.h"

namespace mv {

class Renderer;

class Window {
 public:
  // A resizable window of that shape, made smaller if the screen is. None without a display or GL, and
  // `failure` then says why in one line.
  static Window* open(const std::string& title, Size size, const ContextAttributes& attributes,
                      std::string& failure);
  // One that needs no display. None, logged, without GL.
  static Window* openUnseen(Size size);
  // The open window, or else an unseen one: enough for snapshots.
  static Window* any();
  static void close();

  ~Window();

  Size size() const;       // in the units of mouse events
  Size pixelSize() const;  // larger on a dense display
  // From a point as mouse events give it, origin top left. The bars lie outside the design area.
  Vec2 toDesign(Vec2 windowPoint) const;

  // Whether `present` waits for the display. False if the driver cannot.
  bool setVsync(bool on);
  // Draws the stage and shows it.
  void present();

  Renderer& renderer() { return *renderer_; }

 private:
  struct Native;
  explicit Window(std::unique_ptr<Native> native);
  static Window* create(std::unique_ptr<Native> native, const std::string& title, Size size,
                        const ContextAttributes& attributes, std::string& failure);

  std::unique_ptr<Native> native_;
  std::unique_ptr<Renderer> renderer_;
};

}  // namespace mv
