/*
 * Runs the emitters of one effect as a node. Each step finds the node's origin in the chosen space
 * and passes it to the emitters, and drawing applies the inverse of the current mapping, so older
 * particles stay where that space holds them.
 */
#include "engine/particles/Particles.h"

#include "engine/particles/Emitter.h"

namespace mv {

Particles::Particles(std::string_view file) {
  ParticleLibrary& library = *ParticleLibrary::getInstance();
  effect_ = library.effect(file);
  // Each emitter points to its style inside the effect, so `effect_` has to stay the same and live
  // as long as the emitters do.
  for (const EmitterStyle& style : effect_->emitters) emitters_.emplace_back(style, library.nextSeed());
  if (effect_->space == "relative") space_ = ParticleSpace::Relative;
  if (effect_->space == "grouped") space_ = ParticleSpace::Grouped;
  startAnimating();
}

Particles::Particles(std::string_view file, Color color) : Particles(file) {
  startColor_ = endColor_ = color;
}

// Defined here because the header only declares `Emitter`, and destroying the vector needs the
// whole type.
Particles::~Particles() = default;

void Particles::stop() { std::ranges::for_each(emitters_, &Emitter::stop); }

bool Particles::finished() const { return std::ranges::all_of(emitters_, &Emitter::finished); }

int Particles::count() const {
  int total = 0;
  for (const Emitter& emitter : emitters_) total += emitter.count();
  return total;
}

NodeContent Particles::content() const { return {.picture = effect_->path}; }

Transform Particles::toSpace() const {
  if (space_ == ParticleSpace::Free) return toWorld();
  // Grouped is the identity: the origin is then zero, and particles follow the node completely.
  return space_ == ParticleSpace::Relative ? toParent() : Transform();
}

void Particles::animate(float dt) {
  const Vec2 origin = toSpace().offset;
  for (Emitter& emitter : emitters_) emitter.advance(dt, origin, {startColor_, endColor_});
  // Removal comes last, since the node may not outlive it.
  if (removesItself_ && finished()) removeFromParent();
}

void Particles::draw(Canvas& canvas, const Placement& placement) const {
  const Transform fromSpace = toSpace().inverse();
  for (const Emitter& emitter : emitters_) emitter.draw(canvas, placement, fromSpace);
}

}  // namespace mv
