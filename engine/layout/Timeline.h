// How the parts of one layout stand at each frame, and the names of its clips.
#pragma once

#include <map>

#include "engine/scene/Node.h"

namespace mv {

class Json;

// Both ends are shown. There are 60 frames to the second.
struct Frames {
  int first = 0;
  int last = 0;
};

class Timeline {
 public:
  void readClips(const Json& layout);
  // The values count from how the part stands now.
  void addTracks(Node& part, const Json& tracks);

  // An unknown name is reported as a problem.
  Frames clip(std::string_view name) const;
  int lastFrame() const { return lastFrame_; }
  void show(float frame) const;

 private:
  struct Track {
    Ref<Node> part;
    std::function<void(Node&, float)> apply;
    std::vector<float> values;  // one a frame; the last holds
  };

  std::vector<Track> tracks_;
  std::map<std::string, Frames, std::less<>> clips_;
  int lastFrame_ = 0;
};

}  // namespace mv
