// Sprites that show a percentage of their picture. They start at 0.
#pragma once

#include "engine/nodes/Sprite.h"

namespace mv {

struct Vertex;

class Progress : public Sprite {
 public:
  float percent() const { return percent_; }
  void setPercent(float percent) { percent_ = std::clamp(percent, 0.f, 100.f); }

 protected:
  explicit Progress(std::string_view picture) : Sprite(picture) {}

  float fraction() const { return percent_ / 100; }

 private:
  float percent_ = 0;
};

// Fills from the left.
class BarProgress : public Progress {
 public:
  explicit BarProgress(std::string_view picture) : Progress(picture) {}

 protected:
  void draw(Canvas& canvas, const Placement& placement) const override;
};

// Fills clockwise from twelve o'clock, or the other way round when reversed.
class RadialProgress : public Progress {
 public:
  explicit RadialProgress(std::string_view picture) : Progress(picture) {}

  void setReversed(bool reversed) { reversed_ = reversed; }

 protected:
  void draw(Canvas& canvas, const Placement& placement) const override;

 private:
  Vertex edgeAt(float turns) const;

  bool reversed_ = false;
};

}  // namespace mv
