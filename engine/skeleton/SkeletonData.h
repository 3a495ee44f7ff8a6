// One animation, as the bake worked it out: a list of placed pictures for every frame of every movement.
//
// Its file is JSON. "box" is [left, bottom, width, height]; "sheets" are paths that ".png" and ".plist"
// complete; "frames" are names from those frame lists; each of the "movements" has a "name", "loop" and
// "poses". A pose is eight numbers to a picture: its index in "frames", the x axis, y axis and offset that
// map it into the skeleton, and its opacity.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/base/Transform.h"
#include "engine/render/Texture.h"

namespace mv {

struct SkeletonData {
  static constexpr int kPosesPerSecond = 60;

  struct Piece {
    Ref<Texture> sheet;
    Rect rect;
  };
  struct Stamp {
    int piece;
    Transform place;
    int opacity;
  };
  using Pose = std::vector<Stamp>;  // back to front
  struct Movement {
    std::string name;
    bool loops;
    std::vector<Pose> poses;  // from its start to its end, so at least two
  };

  // Null, and reported as a problem, if the file or a sheet is missing or malformed.
  static std::shared_ptr<const SkeletonData> load(const std::string& file);

  std::string name;
  Rect box;
  std::vector<Piece> pieces;
  std::vector<Movement> movements;  // at least one
};

}  // namespace mv
