/*
 * Releases, moves and draws the particles of one emitter style. `advance` first ages and moves the
 * living ones, then asks `takeDueCount` how many to add, and `makeParticle` rolls their values
 * from the emitter's own generator. After that a particle's look follows from its age and the
 * style, which `draw` evaluates afresh without changing anything. An emitter is finished once it
 * has stopped and its last particle has gone.
 */
#include "engine/particles/Emitter.h"

#include "engine/render/TextureCache.h"

namespace mv {
namespace {

constexpr float kSwaysPerSecond = 0.4f;

// Neighbouring seeds would start the generator on almost the same numbers.
std::minstd_rand generatorFor(unsigned seed) {
  std::seed_seq scrambled{seed};
  return std::minstd_rand(scrambled);
}

Color mix(Color from, Color to, float t) {
  // The difference may be negative, and the cast drops its fraction: from 200 to 100 at 0.25 gives
  // 175.
  const auto channel = [t](int a, int b) { return a + static_cast<int>((b - a) * t); };
  return {channel(from.r, to.r), channel(from.g, to.g), channel(from.b, to.b)};
}

}  // namespace

Emitter::Emitter(const EmitterStyle& style, unsigned seed) : style_(&style), random_(generatorFor(seed)) {
  for (const std::string& picture : style.pictures) {
    if (Texture* texture = textures().load(picture)) textures_.push_back(texture);
  }
  // With no picture loaded nothing may be emitted, because `draw` dereferences the texture of each
  // particle. The emitter then counts as finished from the start.
  stopped_ = textures_.empty();
}

void Emitter::advance(float dt, Vec2 origin, const Recolouring& recolouring) {
  // Moving comes before emitting, so that new particles are first drawn at age 0 and at their
  // starting place.
  moveParticles(dt);
  elapsed_ += dt;
  for (int due = takeDueCount(); due > 0; --due) {
    particles_.push_back(makeParticle(origin, style_->keepsColor ? Recolouring() : recolouring));
  }
}

bool Emitter::finished() const { return stopped_ && particles_.empty(); }

void Emitter::moveParticles(float dt) {
  // Exponential decay makes the slowdown depend on the time passed and not on the number of steps:
  // two half steps keep as much speed as a whole one.
  const float kept = std::exp(-style_->drag * dt);
  for (Particle& particle : particles_) {
    particle.age += dt;
    particle.velocity = particle.velocity * kept + style_->gravity * dt;
    particle.offset += particle.velocity * dt;
  }
  std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.life; });
}

int Emitter::takeDueCount() {
  const double running = elapsed_ - style_->delay;
  if (stopped_ || running < 0) return 0;
  // Stopping here still lets this call hand out what was due up to the end of the duration.
  // Without a rate, the initial `count` is all there is.
  stopped_ = style_->rate <= 0 || running >= style_->duration;
  // Counting from the start keeps rounding errors from adding up. With a count of 5 and a rate of
  // 10, 0.26 seconds make 5 + 3 = 8; if 5 were emitted before, 3 are due now.
  const auto total = style_->count + std::llround(style_->rate * std::min<double>(running, style_->duration));
  return static_cast<int>(total - std::exchange(emitted_, total));
}

float Emitter::pick(Range range) {
  return std::lerp(range.least, range.most,
                   static_cast<float>(random_()) / static_cast<float>(random_.max()));
}

template <class T>
T Emitter::pick(const std::vector<T>& choices, T fallback) {
  return choices.empty() ? fallback : choices[random_() % choices.size()];
}

Emitter::Particle Emitter::makeParticle(Vec2 origin, const Recolouring& recolouring) {
  const EmitterStyle& style = *style_;
  const Vec2 heading = Vec2::atAngle(toRadians(pick(style.angle)));
  const Vec2 start{pick({style.area.left(), style.area.right()}),
                   pick({style.area.bottom(), style.area.top()})};
  // The argument of `value_or` is evaluated even when a recolouring replaces it, so recolouring
  // does not shift the random draws that follow. The end colour falls back to the start colour,
  // which means no change over life.
  const Color color = recolouring.start.value_or(pick(style.colors, kWhite));
  return {.texture = pick(textures_, {}),
          .origin = origin,
          .offset = start + heading * pick(style.radius),
          .velocity = heading * pick(style.speed),
          .life = pick(style.life),
          .size = pick(style.size),
          .rotation = pick(style.rotation),
          .spin = pick(style.spin),
          .swayPhase = pick({0, 1}),
          .startColor = color,
          .endColor = recolouring.end.value_or(pick(style.endColors, color))};
}

void Emitter::draw(Canvas& canvas, const Placement& placement, const Transform& fromSpace) const {
  for (const Particle& particle : particles_) {
    const float progress = particle.life > 0 ? particle.age / particle.life : 1;
    const float sway =
        style_->sway * std::sin(2 * kPi * (particle.swayPhase + particle.age * kSwaysPerSecond));
    // Only the birthplace is mapped back from the particles' space. The offset is already in the
    // system's own units, so it turns and scales with the node.
    const Vec2 position = fromSpace.apply(particle.origin) + particle.offset + Vec2(sway, 0);
    const float aim = style_->aims ? -toDegrees(particle.velocity.angle()) : 0;
    const float rotation = particle.rotation + particle.spin * particle.age + aim;
    const Tint tint{mix(particle.startColor, particle.endColor, progress),
                    static_cast<int>(255 * std::clamp(style_->opacity.at(progress), 0.f, 1.f))};

    const Texture& texture = *particle.texture;
    // The particle's size is its width, and the height keeps the picture's proportions: 64 by 32
    // at size 16 and scale 1 is shown as 16 by 8.
    const Size size = texture.size() * (particle.size * style_->scale.at(progress) / texture.size().width);
    canvas.drawPicture(texture, texture.wholeRect(), Rect::around({}, size),
                       {placement.toWorld * Transform::placing(position, rotation), placement.tint * tint},
                       style_->blend);
  }
}

}  // namespace mv
