#include "host/desktop/Desktop.h"

#include <SDL.h>
#include <alsa/asoundlib.h>

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "engine/app/Application.h"
#include "engine/audio/Audio.h"
#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/render/Window.h"
#include "engine/scene/Stage.h"
#include "host/Lifecycle.h"
#include "host/desktop/DesktopDevice.h"
#include "host/desktop/MainLoop.h"

namespace mv {
namespace {

constexpr const char* kTitle = "Marble Vane 5";
constexpr const char* kViewName = "Tessellon";  // by which the window system knows the window
// The screen that the game is told it has, whatever size the window is given.
constexpr Size kFrameSize{640, 1136};

int refuse(const std::string& reason) {
  logLine("marblevane: " + reason);
  return EXIT_FAILURE;
}

void setHints() {
  SDL_SetHint(SDL_HINT_APP_NAME, kTitle);
  for (const char* name : {"SDL_VIDEO_X11_WMCLASS", "SDL_VIDEO_WAYLAND_WMCLASS"}) setenv(name, kViewName, 0);
  // Fingers and the mouse are both handled, so neither may pose as the other.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
  // Without a driver GLX ends the process with a page of X errors, where EGL just says no.
  SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
  setenv("EGL_LOG_LEVEL", "fatal", 0);
}

// What the sound library has to say while the device opens: it is kept back, and said only if a device
// opened, as it would have been, since without one the game's own line says it all.
std::vector<std::string> soundLibraryLines;

void keepSoundLibraryLine(const char* file, int line, const char* function, int error, const char* format,
                          ...) {
  char text[512];
  va_list arguments;
  va_start(arguments, format);
  std::vsnprintf(text, sizeof text, format, arguments);
  va_end(arguments);
  std::string said =
      "ALSA lib " + std::string(file) + ":" + std::to_string(line) + ":(" + function + ") " + text;
  if (error != 0) said += std::string(": ") + snd_strerror(error);
  soundLibraryLines.push_back(said + "\n");
}

void openSoundDevice() {
  snd_lib_error_set_handler(keepSoundLibraryLine);
  const bool opened = audio().openDevice();
  snd_lib_error_set_handler(nullptr);
  const std::vector<std::string> said = std::exchange(soundLibraryLines, {});
  if (!opened) return logLine("there is no sound device, so the game is silent");
  for (const std::string& line : said) std::fputs(line.c_str(), stderr);
}

int play(Application& application, Window& window, const std::function<std::string()>& moreGamesLink) {
  DesktopDevice desktop;
  seedRandom(std::random_device()());
  stage().setFrameSize(kFrameSize);
  openSoundDevice();

  const bool started = application.startUp();
  if (started) {
    desktop.setMoreGamesLink(moreGamesLink());
    MainLoop(application, window, desktop).run();
  }
  shutDown();
  return started ? EXIT_SUCCESS : refuse("the game could not start up");
}

}  // namespace

int runOnDesktop(Application& application, const std::function<std::string()>& moreGamesLink) {
  if (const std::string assets = assetsBesideProgram(); !files().exists(assets + "/qm.dat")) {
    return refuse("there are no assets in " + assets + "; run.sh bakes them");
  }
  // Before any window opens: a second copy on the same progress only says why it does not start.
  if (!mountFolders(assetsBesideProgram(), desktopDataFolder())) return EXIT_FAILURE;
  setHints();
  std::string failure;
  Window* window = Window::open(kTitle, kFrameSize, application.initContextAttributes(), failure);
  if (!window) {
    shutDown();
    return refuse(failure);
  }
  SDL_StopTextInput();  // or an input method would take the keys

  const int status = play(application, *window, moreGamesLink);
  Window::close();
  return status;
}

}  // namespace mv
