/*
 * Keeps the values of each part by frame and lays them on the nodes. addTracks binds a track to a
 * setter that remembers how the part stood at that time. show then calls every setter for one
 * moment, so frames can be shown in any order without the changes adding up.
 */
#include "engine/layout/Timeline.h"

#include "engine/base/Json.h"
#include "engine/base/Log.h"

namespace mv {
namespace {

// The pose is captured by value. Position and rotation are added to it and scale multiplies it,
// while opacity and visibility replace what was there. An unknown track gives an empty function.
std::function<void(Node&, float)> setterFor(std::string_view track, const Node& rest) {
  const Vec2 place = rest.position();
  const Vec2 scale{rest.scaleX(), rest.scaleY()};
  const float rotation = rest.rotation();
  if (track == "x") return [=](Node& part, float value) { part.setX(place.x + value); };
  if (track == "y") return [=](Node& part, float value) { part.setY(place.y + value); };
  if (track == "rotate") return [=](Node& part, float value) { part.setRotation(rotation + value); };
  if (track == "scaleX") return [=](Node& part, float value) { part.setScaleX(scale.x * value); };
  if (track == "scaleY") return [=](Node& part, float value) { part.setScaleY(scale.y * value); };
  if (track == "opacity") return [](Node& part, float value) { part.setOpacity(std::lround(value * 255)); };
  if (track == "show") return [](Node& part, float value) { part.setVisible(value >= 0.5f); };
  return {};
}

}  // namespace

void Timeline::readClips(const Json& layout) {
  lastFrame_ = layout["length"].integer();
  for (const auto& [name, range] : layout["clips"].members()) {
    clips_[name] = {range.at(0).integer(), range.at(1).integer()};
  }
}

void Timeline::addTracks(Node& part, const Json& tracks) {
  for (const auto& [name, values] : tracks.members()) {
    Track track{&part, setterFor(name, part), {}};
    for (const Json& value : values.items()) track.values.push_back(value.number());
    // show reads the values without checking that there are some, so an empty track must not get
    // in.
    if (track.apply && !track.values.empty()) {
      tracks_.push_back(std::move(track));
    } else {
      reportProblem("a layout has a bad track: " + name);
    }
  }
}

Frames Timeline::clip(std::string_view name) const {
  if (const auto found = clips_.find(name); found != clips_.end()) return found->second;
  reportProblem("a layout has no clip " + std::string(name));
  return {};
}

void Timeline::show(float frame) const {
  const int whole = static_cast<int>(frame);
  for (const Track& track : tracks_) {
    const auto at = [&](int index) {
      return track.values[std::clamp<int>(index, 0, track.values.size() - 1)];
    };
    // Frame 2.25 of the values 0, 4, 8, 12 blends 8 and 12 to 9. Past the end both indices clamp
    // to the last value.
    track.apply(*track.part, std::lerp(at(whole), at(whole + 1), frame - whole));
  }
}

}  // namespace mv
