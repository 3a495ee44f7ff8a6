// One emitter of a particle system, with the particles that it has let go.
#pragma once

#include <random>

#include "engine/particles/ParticleEffect.h"

namespace mv {

class Emitter {
 public:
  struct Recolouring {
    std::optional<Color> start;
    std::optional<Color> end;
  };

  // The style has to outlive it.
  Emitter(const EmitterStyle& style, unsigned seed);

  // `origin` is where the system is now, in the space that its particles stay in.
  void advance(float dt, Vec2 origin, const Recolouring& recolouring);
  void stop() { stopped_ = true; }
  bool finished() const;
  int count() const { return static_cast<int>(particles_.size()); }

  // `fromSpace` maps the space that the particles stay in to the system's own.
  void draw(Canvas& canvas, const Placement& placement, const Transform& fromSpace) const;

 private:
  struct Particle {
    const Texture* texture;
    Vec2 origin;  // where the system was at its birth
    Vec2 offset;  // from there, in the system's own units
    Vec2 velocity;
    float life;
    float size;
    float rotation;
    float spin;
    float swayPhase;
    Color startColor;
    Color endColor;
    float age = 0;
  };

  void moveParticles(float dt);
  int takeDueCount();
  Particle makeParticle(Vec2 origin, const Recolouring& recolouring);
  float pick(Range range);
  template <class T>
  T pick(const std::vector<T>& choices, T fallback);

  const EmitterStyle* style_;
  std::vector<Ref<Texture>> textures_;
  std::vector<Particle> particles_;
  std::minstd_rand random_;  // its own, so that effects never disturb a game's draws
  double elapsed_ = 0;
  long long emitted_ = 0;
  bool stopped_ = false;
};

}  // namespace mv
