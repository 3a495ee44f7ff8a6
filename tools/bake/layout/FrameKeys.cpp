/*
 * Samples a key text into one value per frame by placing Track on a scale from 0 to 1.
 */
#include "tools/bake/layout/FrameKeys.h"

#include "tools/bake/Text.h"
#include "tools/bake/animation/Track.h"

namespace mv::bake {

std::vector<double> sampleFrames(const JsonValue& keys, int delay, bool inSteps) {
  const auto pieces = split(keys.IsString() ? keys.GetString() : "");
  const auto last =
      pieces.empty() ? std::nullopt : toNumber(pieces.back().substr(0, pieces.back().find(':')));
  if (!last) return {};
  // A lone key at frame 0 would otherwise make the division below one by zero.
  const double length = std::max(1.0, *last);
  Track track;
  if (track.read(keys, inSteps ? Track::Kind::Stepping : Track::Kind::Gliding, length, "smooth")) return {};

  std::vector<double> values;
  // With a last key at 10 and a delay of 3 this gives 14 values, frame 13 being the last key.
  for (int frame = 0; frame <= *last + delay; ++frame)
    values.push_back(track.numberAt((frame - delay) / length));
  return values;
}

}  // namespace mv::bake
