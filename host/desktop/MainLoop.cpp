/*
 * Alternates between playing at a steady step rate and, while the window is away, sleeping until
 * an event comes. Events turn into calls on `hands_`, whose touches come back through
 * `deliverTouch` and go to the interlude if there is one, otherwise to the stage. A step likewise
 * advances only one of the two, so the game stands still behind an interlude. `away_` and
 * `interlude_` together decide whether the application is told that it is in the background.
 */
#include "host/desktop/MainLoop.h"

#include <chrono>
#include <limits>
#include <thread>
#include <utility>

#include "engine/app/Application.h"
#include "engine/input/Input.h"
#include "engine/render/Window.h"
#include "engine/scene/Stage.h"
#include "host/desktop/DesktopDevice.h"
#include "host/desktop/StepPacer.h"

namespace mv {
namespace {

using Clock = std::chrono::steady_clock;
using Seconds = std::chrono::duration<double>;

Vec2 arrowKeys() {
  const Uint8* down = SDL_GetKeyboardState(nullptr);
  return {down[SDL_SCANCODE_RIGHT] - down[SDL_SCANCODE_LEFT],
          down[SDL_SCANCODE_UP] - down[SDL_SCANCODE_DOWN]};
}

// The left button as it really is, and as the window last heard.
bool buttonIsDown() { return SDL_GetGlobalMouseState(nullptr, nullptr) & SDL_BUTTON_LMASK; }
bool buttonSeemsDown() { return SDL_GetMouseState(nullptr, nullptr) & SDL_BUTTON_LMASK; }

}  // namespace

MainLoop::MainLoop(Application& application, Window& window, DesktopDevice& device)
    : application_(application),
      window_(window),
      device_(device),
      hands_(std::bind_front(&MainLoop::deliverTouch, this)) {}

void MainLoop::run() {
  while (!device_.hasQuit()) away_ ? waitWhileAway() : playWhileAttended();
}

bool MainLoop::attended() const { return !away_ && !device_.hasQuit(); }

void MainLoop::playWhileAttended() {
  // Pacer and clock start afresh on each return, so time spent away is never made up in steps.
  StepPacer pacer;
  for (auto last = Clock::now(); attended();) {
    std::this_thread::sleep_until(last + Seconds(pacer.secondsToNextStep()));
    for (SDL_Event event; SDL_PollEvent(&event);) handle(event);
    const auto now = Clock::now();
    const int due = pacer.stepsFor(Seconds(now - std::exchange(last, now)).count());
    // A step can make the device quit, so this is asked again before each one.
    for (int i = 0; i < due && attended(); ++i) step();
    if (due > 0) window_.present();
  }
}

void MainLoop::waitWhileAway() {
  SDL_Event event;
  if (!SDL_WaitEvent(&event)) return;
  handle(event);
  if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_EXPOSED) window_.present();
}

void MainLoop::step() {
  // SDL will not report this press, so each step looks at the real button, and only while the
  // pointer is over the window.
  if (missedRelease_ && SDL_GetMouseFocus() && buttonIsDown()) hands_.setButton(true);
  if (interlude_) {
    interlude_->step();
    if (interlude_->over()) endInterlude();
    return;
  }
  stage().input().setTilt(hands_.leanTowards(arrowKeys(), stage().input().tiltRange()));
  stage().step();
  // Asked after the stage's step has finished, so the interlude never starts in the middle of one.
  if (device_.takeVideoRequest()) beginInterlude();
}

void MainLoop::handle(const SDL_Event& event) {
  switch (event.type) {
    case SDL_QUIT: return device_.quit();
    case SDL_WINDOWEVENT: return handleWindow(event.window);
    case SDL_KEYDOWN:
    case SDL_KEYUP: return handleKey(event.key);
    case SDL_FINGERDOWN: return handleFinger(TouchPhase::Began, event.tfinger);
    case SDL_FINGERMOTION: return handleFinger(TouchPhase::Moved, event.tfinger);
    case SDL_FINGERUP: return handleFinger(TouchPhase::Ended, event.tfinger);
    case SDL_MOUSEMOTION: return hands_.movePointer(window_.toDesign({event.motion.x, event.motion.y}));
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: return handleButton(event.button);
  }
}

void MainLoop::handleWindow(const SDL_WindowEvent& event) {
  switch (event.event) {
    case SDL_WINDOWEVENT_MINIMIZED:
    case SDL_WINDOWEVENT_FOCUS_LOST: return setAway(true);
    case SDL_WINDOWEVENT_FOCUS_GAINED:
      // SDL still believes the button is held while the system says it is up, so the release went
      // to another window.
      missedRelease_ = buttonSeemsDown() && !buttonIsDown();
      return setAway(false);
  }
}

void MainLoop::handleButton(const SDL_MouseButtonEvent& event) {
  if (event.button != SDL_BUTTON_LEFT) return;
  const bool down = event.state == SDL_PRESSED;
  // A click is meant for the game even where no window manager hands the focus back.
  if (down) setAway(false);
  // The pointer moves first, so that a press begins where the click is and not where the last
  // motion ended.
  hands_.movePointer(window_.toDesign({event.x, event.y}));
  if (std::exchange(missedRelease_, false)) hands_.setButton(true);  // a click too quick for any step to see
  hands_.setButton(down);
}

void MainLoop::handleKey(const SDL_KeyboardEvent& event) {
  // A held key sends repeats, and with Escape each would count as another press of the back
  // button.
  if (event.repeat) return;
  const bool down = event.state == SDL_PRESSED;
  switch (event.keysym.sym) {
    case SDLK_SPACE: return hands_.setMirrorKey(down);
    case SDLK_LSHIFT:
    case SDLK_RSHIFT: return hands_.setPinKey(down);
    case SDLK_ESCAPE:
      if (down) interlude_ ? interlude_->close() : device_.reportBackPressed();
  }
}

void MainLoop::handleFinger(TouchPhase phase, const SDL_TouchFingerEvent& event) {
  const Size size = window_.size();
  // SDL gives finger positions as fractions of the window: 0.5 across a window 800 wide is 400
  // before the change to design units.
  hands_.touchScreen(phase, event.fingerId, window_.toDesign({event.x * size.width, event.y * size.height}));
}

void MainLoop::deliverTouch(TouchPhase phase, int finger, Vec2 position) {
  if (interlude_) return interlude_->touch(phase, position);
  stage().input().queueTouch(phase, finger, position);
}

void MainLoop::beginInterlude() {
  // Comes before `interlude_` is set, so that touches cancelled here are still delivered to the
  // stage, where they began.
  hands_.cancelAll();
  interlude_ = stage().scene()->addChild(make<Interlude>(), std::numeric_limits<int>::max());
  updateBackground();
}

void MainLoop::endInterlude() {
  // Here `interlude_` is still set, so cancelled touches go to the interlude and the game hears
  // nothing of them.
  hands_.cancelAll();
  // This reference keeps the node alive after it leaves its parent, for `earned` below. Clearing
  // the member first lets `updateBackground` bring the game forward before it hears the result.
  const Ref<Interlude> ended = std::exchange(interlude_, nullptr);
  ended->removeFromParent();
  updateBackground();
  device_.reportVideoFinished(ended->earned() ? 1 : 0);
}

void MainLoop::setAway(bool away) {
  away_ = away;
  if (away) hands_.cancelAll();
  updateBackground();
}

// Behind the interlude the game is in the background, as it is behind a video on a phone.
void MainLoop::updateBackground() {
  const bool background = away_ || interlude_;
  // Only a change is passed on. If the window is minimised during an interlude, the game is
  // already in the background and is not told twice.
  if (background == std::exchange(inBackground_, background)) return;
  background ? application_.enterBackground() : application_.enterForeground();
}

}  // namespace mv
