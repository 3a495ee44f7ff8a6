// What a particle file says. docs/content.md explains the fields.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/Singleton.h"
#include "engine/render/Canvas.h"

namespace mv {

struct Range {
  float least = 0;
  float most = 0;
};

// Values spread evenly over a particle's life.
struct LifeCurve {
  float at(float progress) const;

  std::vector<float> values;
};

struct EmitterStyle {
  std::vector<std::string> pictures;
  int count = 0;
  float rate = 0;
  float duration = 0;
  float delay = 0;
  Range life;
  Rect area;
  Range angle;
  Range speed;
  Range radius;
  Vec2 gravity;
  float drag = 0;
  float sway = 0;
  Range size;
  LifeCurve scale;
  LifeCurve opacity;
  Range rotation;
  Range spin;
  bool aims = false;
  std::vector<Color> colors;
  std::vector<Color> endColors;
  bool keepsColor = false;
  Blend blend = Blend::Normal;
};

struct ParticleEffect {
  std::string path;
  std::string space;
  std::vector<EmitterStyle> emitters;
};

// Parses each file once.
class ParticleLibrary : public Singleton<ParticleLibrary> {
 public:
  // A missing or malformed file is reported, and has no emitters.
  std::shared_ptr<const ParticleEffect> effect(std::string_view path);
  // Another for each system, in a sequence that is the same in every run.
  unsigned nextSeed() { return ++seeds_; }

 private:
  std::map<std::string, std::shared_ptr<const ParticleEffect>, std::less<>> effects_;
  unsigned seeds_ = 0;
};

}  // namespace mv
