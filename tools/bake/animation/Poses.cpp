/*
 * Works out which drawings show in each frame of a movement, and where. For each moment the poser
 * walks from the parts without a parent down to their children, handing on place, opacity and
 * delay, and leaves a stamp for each visible drawing. A part with copies has its whole subtree
 * walked once per copy. Stamps point at the rig's parts, so the rig must outlive the poses.
 */
#include "tools/bake/animation/Poses.h"

#include <algorithm>

namespace mv::bake {
namespace {

constexpr double kFaintest = 0.004;  // one level in 255

// What a part takes over from its parent.
struct Inherited {
  Matrix place;
  double opacity = 1;
  double delay = 0;         // s
  double longestDelay = 0;  // s, among all the copies
};

class Poser {
 public:
  Poser(const Rig& rig, const Movement& movement) : movement_(movement) {
    // Parts without a parent gather under the empty name, where the walk starts.
    for (const Part& part : rig.parts) children_[part.parent].push_back(&part);
  }

  Pose poseAt(double seconds) {
    seconds_ = seconds;
    pose_.clear();
    addChildren("", {});
    // The walk follows ancestry, but drawings are layered in the rig's order of parts. Pointers
    // into one vector compare by position, and the stable sort keeps the copies of a part in
    // sequence.
    std::ranges::stable_sort(pose_, {}, &Stamp::part);
    return pose_;
  }

 private:
  void addChildren(const std::string& name, const Inherited& parent) {
    for (const Part* part : children_[name]) {
      const Copies& each = part->copies;
      for (int copy = 0; copy < each.count; ++copy) {
        // Copy 0 stands at `around`, unturned and at full size. With "at" [10, 0], "rotate" 30 and
        // "scale" 0.5, copy 2 is 20 further along, turned by 60 degrees and a quarter of the size.
        const Matrix step =
            Matrix::placing({each.around.x + each.at.x * copy, each.around.y + each.at.y * copy},
                            each.rotate * copy, {std::pow(each.scale.x, copy), std::pow(each.scale.y, copy)});
        add(*part, {parent.place * step, parent.opacity, parent.delay + each.delay * copy,
                    parent.longestDelay + each.delay * (each.count - 1)});
      }
    }
  }

  void add(const Part& part, Inherited state) {
    const double progress = progressOf(state);
    const auto value = [&](const char* property, double otherwise) {
      const Track* keys = track(part, property);
      return keys ? keys->numberAt(progress) : otherwise;
    };
    state.opacity *= std::clamp(value("opacity", part.opacity), 0.0, 1.0);
    // Returning here drops the children too, so hiding a part hides all that hangs on it.
    if (value("show", !part.hidden) == 0 || state.opacity < kFaintest) return;

    const Point scale{value("scale", 1) * value("scaleX", 1), value("scale", 1) * value("scaleY", 1)};
    // Read from right to left: the tracks scale and turn the part around its pivot, then its own
    // placement applies, then "x" and "y", which thus move it along its parent's axes.
    state.place = state.place * Matrix::moving({value("x", 0), value("y", 0)}) * part.place *
                  Matrix::placing(part.pivot, value("rotate", 0), scale) * Matrix::moving(-part.pivot);
    const Track* swaps = track(part, "draw");
    const std::string& drawing = swaps ? swaps->drawingAt(progress) : part.drawing;
    if (!drawing.empty()) pose_.push_back({&part, drawing, state.place, state.opacity});
    addChildren(part.name, state);
  }

  // In a loop a delay shifts the phase. Otherwise every copy hurries a little, so that the last one finishes.
  double progressOf(const Inherited& state) const {
    const double elapsed = seconds_ - state.delay;
    // Rounding down also wraps times before the start: with length 2 and delay 0.5, second 0 gives
    // -0.25 + 1 = 0.75.
    if (movement_.loops) return elapsed / movement_.length - std::floor(elapsed / movement_.length);
    // With length 1 and a longest delay of 0.4, each copy takes 0.6 s and the last one ends at 1.
    // The minimum of one frame keeps the divisor above zero when delays use up the length.
    const double span = std::max(movement_.length - state.longestDelay, movement_.length / kFramesPerSecond);
    return std::clamp(elapsed / span, 0.0, 1.0);
  }

  const Track* track(const Part& part, const char* property) const {
    const auto tracks = movement_.keys.find(part.name);
    if (tracks == movement_.keys.end()) return nullptr;
    const auto found = tracks->second.find(property);
    return found == tracks->second.end() ? nullptr : &found->second;
  }

  const Movement& movement_;
  std::map<std::string, std::vector<const Part*>> children_;  // by parent
  double seconds_ = 0;
  Pose pose_;
};

}  // namespace

std::vector<Pose> posesOf(const Rig& rig, const Movement& movement) {
  // A length of 0.5 gives 30 steps and so 31 poses. At least one step is needed, as the time is
  // divided by their number.
  const long frames = std::max(1L, std::lround(movement.length * kFramesPerSecond));
  Poser poser(rig, movement);
  std::vector<Pose> poses;
  for (long frame = 0; frame <= frames; ++frame)
    poses.push_back(poser.poseAt(movement.length * frame / frames));
  return poses;
}

}  // namespace mv::bake
