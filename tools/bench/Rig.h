// The real program with a window and a mixer, for the benchmarks: frames are drawn offscreen and sounds are
// decoded and mixed into nothing.
#pragma once

#include <sys/resource.h>

#include <chrono>
#include <cstdlib>

#include "engine/audio/Audio.h"
#include "engine/render/Renderer.h"
#include "engine/render/Window.h"
#include "tools/drive/Harness.h"

namespace mv {

// In KiB, as the system counts it.
inline long peakKib() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss;
}

class Rig {
 public:
  explicit Rig(LaunchOptions options = {}) : window_(openDevices()), harness_(std::move(options)) {}

  Harness& harness() { return harness_; }
  // Into the unseen window, until it is drawn. The milliseconds it took.
  double drawFrame() {
    const auto began = std::chrono::steady_clock::now();
    window_.present();
    window_.renderer().finish();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - began).count();
  }

 private:
  static Window& openDevices() {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    Window* window = Window::openUnseen(LaunchOptions().screen);
    if (!window || !audio().openDevice()) std::exit(2);
    return *window;
  }

  Window& window_;
  Harness harness_;
};

}  // namespace mv
