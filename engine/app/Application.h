// The program as the device sees it: something to start once, and to tell when it is put away or back.
#pragma once

namespace mv {

// Bits per pixel that the drawing context should have.
struct ContextAttributes {
  int red = 8;
  int green = 8;
  int blue = 8;
  int alpha = 0;
  int depth = 0;
  int stencil = 8;
};

class Application {
 public:
  virtual ~Application() = default;

  // The view exists by now, and the stage knows its frame size. False means that the program cannot run.
  virtual bool startUp() = 0;
  virtual void enterBackground() = 0;
  virtual void enterForeground() = 0;
  // Asked before the view is made.
  virtual ContextAttributes initContextAttributes() = 0;
};

}  // namespace mv
