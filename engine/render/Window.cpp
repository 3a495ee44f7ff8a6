/*
 * Holds the process's window, its GL context and its renderer, and draws the stage with them.
 * `open` and `openUnseen` first close the previous window, then start SDL's video through a
 * `Native` and pass that to `create`. There the SDL window, the context and the renderer are made
 * in turn, each needing the one before. The `Native` owns what has been made so far, so a failed
 * attempt is taken down by its destructor.
 */
#include "engine/render/Window.h"

#include <SDL.h>

#include "engine/base/Heap.h"
#include "engine/base/Log.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Stage.h"

namespace mv {
namespace {

constexpr const char* kNoDisplayDriver = "offscreen";
constexpr float kMostOfScreen = 0.92f;  // leaves room for the title bar
constexpr int kSmallestSide = 120;      // px

// Never destroyed at exit: by then the graphics driver may have torn itself down.
std::unique_ptr<Window>& theWindow() {
  static auto& window = *new std::unique_ptr<Window>;
  return window;
}

// SDL reads these when it creates the window and the context, so they have to be set before both.
void askForContext(const ContextAttributes& bits) {
  const std::pair<SDL_GLattr, int> wanted[] = {{SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES},
                                               {SDL_GL_CONTEXT_MAJOR_VERSION, 2},
                                               {SDL_GL_CONTEXT_MINOR_VERSION, 0},
                                               {SDL_GL_RED_SIZE, bits.red},
                                               {SDL_GL_GREEN_SIZE, bits.green},
                                               {SDL_GL_BLUE_SIZE, bits.blue},
                                               {SDL_GL_ALPHA_SIZE, bits.alpha},
                                               {SDL_GL_DEPTH_SIZE, bits.depth},
                                               {SDL_GL_STENCIL_SIZE, bits.stencil}};
  for (const auto& [attribute, value] : wanted) SDL_GL_SetAttribute(attribute, value);
}

// Shrinks both sides by one factor and never enlarges: 800 by 1840 on a usable 1000 by 1000 gives
// the factors 1, 1.15 and 0.5, hence 400 by 920. If the screen's bounds are unknown, the size
// stays as it is.
Size fitToScreen(Size size) {
  SDL_Rect screen;
  if (SDL_GetDisplayUsableBounds(0, &screen) != 0) return size;
  return size *
         std::min({1.f, kMostOfScreen * screen.w / size.width, kMostOfScreen * screen.h / size.height});
}

// Asked first, because SDL's search for a display prints complaints of its own.
bool namesDisplay() {
  return SDL_getenv("DISPLAY") || SDL_getenv("WAYLAND_DISPLAY") || SDL_GetHint(SDL_HINT_VIDEODRIVER);
}

// With no display SDL falls back to a driver that shows nothing, which is only right if it was asked for.
bool hasDisplay() {
  const std::string_view driver = SDL_GetCurrentVideoDriver();
  return SDL_GetHint(SDL_HINT_VIDEODRIVER) || (driver != kNoDisplayDriver && driver != "dummy");
}

}  // namespace

struct Window::Native {
  // In the reverse order of creation, skipping what was never made.
  ~Native() {
    if (context) SDL_GL_DeleteContext(context);
    if (window) SDL_DestroyWindow(window);
    if (hasVideo) SDL_QuitSubSystem(SDL_INIT_VIDEO);
  }

  // Making a `Native` is what starts the video subsystem; a failure is only noted here, for the
  // callers to check.
  bool hasVideo = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
  SDL_Window* window = nullptr;
  SDL_GLContext context = nullptr;
};

// The renderer is made while the new context is current. As the later member it is also destroyed
// first, while its context still exists.
Window::Window(std::unique_ptr<Native> native)
    : native_(std::move(native)), renderer_(std::make_unique<Renderer>()) {}

Window::~Window() = default;

Window* Window::open(const std::string& title, Size size, const ContextAttributes& attributes,
                     std::string& failure) {
  // The old window goes first, so that its hold on the video subsystem ends before the new one
  // begins.
  close();
  auto native = namesDisplay() ? std::make_unique<Native>() : nullptr;
  // The order of these tests matters: `hasDisplay` asks for the current driver's name, which SDL
  // has only once video has started.
  if (!native || !native->hasVideo || !hasDisplay()) {
    failure = "no display to open a window on";
    return nullptr;
  }
  Window* window = create(std::move(native), title, fitToScreen(size), attributes, failure);
  if (!window) return nullptr;
  SDL_SetWindowMinimumSize(window->native_->window, kSmallestSide, kSmallestSide);
  window->setVsync(true);
  return window;
}

Window* Window::openUnseen(Size size) {
  close();
  // Override priority wins over a driver named in the environment.
  SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, kNoDisplayDriver, SDL_HINT_OVERRIDE);
  // Nobody reads events here, so Ctrl-C has to end the process in the usual way.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  auto native = std::make_unique<Native>();
  // The hint has done its work once video has started. Left in place, it would make a later `open`
  // believe that this driver had been asked for.
  SDL_ResetHint(SDL_HINT_VIDEODRIVER);

  std::string failure;
  Window* window = create(std::move(native), "", size, {}, failure);
  if (!window) logLine(failure);
  return window;
}

// A failed attempt is not remembered, so the next call tries again.
Window* Window::any() { return theWindow() ? theWindow().get() : openUnseen({1, 1}); }

void Window::close() { theWindow().reset(); }

Window* Window::create(std::unique_ptr<Native> native, const std::string& title, Size size,
                       const ContextAttributes& attributes, std::string& failure) {
  constexpr Uint32 kFlags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  reuseTheHeap();
  if (native->hasVideo) {
    askForContext(attributes);
    native->window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                      std::lround(size.width), std::lround(size.height), kFlags);
  }
  if (native->window) native->context = SDL_GL_CreateContext(native->window);
  // Failures of video, window and context all end up here, with SDL's last error as the reason.
  if (!native->context) {
    failure = std::string("no OpenGL ES 2: ") + SDL_GetError();
    return nullptr;
  }
  theWindow().reset(new Window(std::move(native)));
  // The shaders can only be tried with a context, so the window is already in place by now.
  // `close` empties the holder again, and the return below then gives null.
  if (!theWindow()->renderer().works()) {
    failure = "no OpenGL ES 2: the driver refuses the shaders";
    close();
  }
  return theWindow().get();
}

Size Window::size() const {
  int width = 0;
  int height = 0;
  SDL_GetWindowSize(native_->window, &width, &height);
  return {width, height};
}

Size Window::pixelSize() const {
  int width = 0;
  int height = 0;
  SDL_GL_GetDrawableSize(native_->window, &width, &height);
  return {width, height};
}

Vec2 Window::toDesign(Vec2 windowPoint) const {
  const Size pixels = pixelSize();
  // Scales to pixels, then turns y over. In a window of 800 by 600 with 1600 by 1200 pixels, the
  // point (100, 50) becomes (200, 100) from the top, and so (200, 1100) from the bottom.
  const Vec2 fromTop = windowPoint * (pixels.height / size().height);
  return Viewport(windowSize(), pixels).toDesign({fromTop.x, pixels.height - fromTop.y});
}

bool Window::setVsync(bool on) { return SDL_GL_SetSwapInterval(on ? 1 : 0) == 0; }

void Window::present() {
  // Both sizes are asked for anew in each frame, so a resized window is right from the next frame
  // on.
  stage().draw(renderer_->begin({windowSize(), pixelSize()}));
  renderer_->paint();
  SDL_GL_SwapWindow(native_->window);
}

}  // namespace mv
