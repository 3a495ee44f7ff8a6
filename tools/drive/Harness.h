// Runs the real program on a scripted device, step by step. It needs no window or sound device, and no
// graphics context until something is drawn. There is one at a time in a process.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/input/Touch.h"
#include "host/scripted/ScriptedDevice.h"
#include "tools/drive/LaunchOptions.h"

namespace mv {

class Application;

class Harness {
 public:
  // The program is started at once, unless another program has the data folder.
  explicit Harness(LaunchOptions options);
  ~Harness();
  bool started() const { return application_ != nullptr; }

  // Shuts the program down and starts it again on the same data, that many seconds later. Another program
  // may have taken the folder meanwhile.
  void restart(std::int64_t secondsLater = 0);
  // Waits for the network where a reply is due, then steps. The microseconds of the step itself.
  std::int64_t step();
  // Through the scene switch; the scene shows after the next step. False if the key has none.
  bool startGame(const std::string& key);

  // Delivered in the next step.
  void touch(TouchPhase phase, int finger, Vec2 position = {});
  void tilt(Vec2 tilt);
  void enterBackground();
  void enterForeground();
  ScriptedDevice& device() { return *device_; }

  // Draws a frame of the scene at the screen's size, as the window would, and waits until it is drawn. The
  // microseconds it took; none without GL.
  std::optional<std::int64_t> draw();
  // Draws the scene at the screen's size into a PNG file. False without GL, or if the file cannot be
  // written. Its drawing is timed as `draw`.
  bool saveShot(const std::string& file);
  // The times of the frames drawn since the last call.
  std::vector<std::int64_t> takeDrawMicros();
  // Missing or bad content since the last call, also from before a restart.
  std::vector<std::string> takeProblems();
  // Cleans up every scene ahead of the end, so that what goes wrong there can still be asked for.
  void clearStage();

 private:
  void launch();
  void collectProblems();

  LaunchOptions options_;
  bool ownsDataFolder_ = false;
  std::unique_ptr<ScriptedDevice> device_;
  std::unique_ptr<Application> application_;
  std::vector<std::string> problems_;
  std::vector<std::int64_t> drawMicros_;
};

}  // namespace mv
