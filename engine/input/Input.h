// Takes fingers and tilt from the device and delivers them to the scene at the start of each step.
#pragma once

#include <map>
#include <vector>

#include "engine/input/Listener.h"

namespace mv {

class Input {
 public:
  // A cancelled touch needs no position: it ends where it last was.
  void queueTouch(TouchPhase phase, int finger, Vec2 position = {});
  // As the device reads it, so a level device reads (0, 0); but a reading that is no number is ignored, and
  // one beyond what a hand can do is cut down to it.
  void setTilt(Vec2 tilt);
  void addTiltListener(Listener<TiltListener>& listener) { tiltListeners_.push_back(&listener); }
  // How far the game has use for a tilt, in g, for keys that stand in for a sensor. The range ends with the
  // last tilt listener, and without one it is 0, so that a game's first reading is level.
  void setTiltRange(float range) { tiltRange_ = range; }
  float tiltRange() const { return tiltListeners_.empty() ? 0 : tiltRange_; }

  bool isDown(int finger) const { return down_.contains(finger); }

  // New touches go to `scene`. With none they are lost, and the fingers that are down are cancelled.
  void deliver(Node* scene);

 private:
  static constexpr float kWholeTiltRange = 1;
  static constexpr float kStrongestTilt = 2;  // in g, on either axis

  using Single = Listener<TouchListener>;
  using Multi = Listener<MultiTouchListener>;

  struct Event {
    TouchPhase phase;
    int finger;
    Vec2 position;
  };
  struct Finger {
    Touch touch;
    std::vector<Ref<Single>> owners;
    std::vector<Ref<Multi>> watchers;
  };
  // A release that came under the pause window waits there, so that no finger is left held.
  struct HeldRelease {
    Ref<Task> listener;
    std::function<void()> deliver;
  };

  void deliverTogether(std::span<const Event> events, Node* scene);
  void begin(Finger& finger, Node& scene);
  void tellWatchers(TouchPhase phase, const std::vector<Finger>& fingers);
  void tell(Task& listener, TouchPhase phase, std::function<void()> message);
  void deliverHeldReleases();
  void deliverTilt();

  std::vector<Event> queued_;
  std::map<int, Finger> down_;
  std::vector<HeldRelease> heldReleases_;
  std::vector<Ref<Listener<TiltListener>>> tiltListeners_;
  Vec2 tilt_;
  float tiltRange_ = kWholeTiltRange;
};

}  // namespace mv
