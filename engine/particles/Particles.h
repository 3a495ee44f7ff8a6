// A particle effect from a file, playing from the step after it enters a scene. The node's scale, mirroring
// and rotation apply to the whole effect.
//
//   addChildAt(make<Particles>("image/Tower/dust.plist", kSand), foot, 10)->removeWhenFinished();
#pragma once

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/scene/Node.h"

namespace mv {

class Emitter;
struct ParticleEffect;

// What a particle moves with once it has been let go.
enum class ParticleSpace {
  Free,      // nothing: it stays in the window
  Relative,  // the node's parent
  Grouped,   // the node
};

class Particles : public Node {
 public:
  explicit Particles(std::string_view file);
  // In one colour from start to end.
  Particles(std::string_view file, Color color);
  ~Particles() override;

  // For the particles still to come. How they fade stays as the file says.
  void setStartColor(Color color) { startColor_ = color; }
  void setEndColor(Color color) { endColor_ = color; }
  void setSpace(ParticleSpace space) { space_ = space; }
  void removeWhenFinished() { removesItself_ = true; }

  // Lets no more go; those in the air live on.
  void stop();
  bool finished() const;
  int count() const;

  NodeContent content() const override;

 protected:
  void animate(float dt) override;
  void draw(Canvas& canvas, const Placement& placement) const override;

 private:
  Transform toSpace() const;

  std::shared_ptr<const ParticleEffect> effect_;
  std::vector<Emitter> emitters_;
  std::optional<Color> startColor_;
  std::optional<Color> endColor_;
  ParticleSpace space_ = ParticleSpace::Free;
  bool removesItself_ = false;
};

}  // namespace mv
