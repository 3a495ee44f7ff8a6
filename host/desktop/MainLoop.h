// The desktop's frame loop: it reads the window's events, takes the steps that are due, draws and sleeps.
#pragma once

#include <SDL_events.h>

#include "host/desktop/Hands.h"
#include "host/desktop/Interlude.h"

namespace mv {

class Application;
class DesktopDevice;
class Window;

class MainLoop {
 public:
  MainLoop(Application& application, Window& window, DesktopDevice& device);

  void run();

 private:
  bool attended() const;
  void playWhileAttended();
  void waitWhileAway();
  void step();

  void handle(const SDL_Event& event);
  void handleWindow(const SDL_WindowEvent& event);
  void handleButton(const SDL_MouseButtonEvent& event);
  void handleKey(const SDL_KeyboardEvent& event);
  void handleFinger(TouchPhase phase, const SDL_TouchFingerEvent& event);
  void deliverTouch(TouchPhase phase, int finger, Vec2 position);

  void beginInterlude();
  void endInterlude();
  void setAway(bool away);
  void updateBackground();

  Application& application_;
  Window& window_;
  DesktopDevice& device_;
  Hands hands_;
  Ref<Interlude> interlude_;
  bool away_ = false;  // minimised, or another window has the focus
  bool inBackground_ = false;
  // The button was let go elsewhere while the window had no focus. SDL then takes the next press for a
  // repeat and does not report it.
  bool missedRelease_ = false;
};

}  // namespace mv
