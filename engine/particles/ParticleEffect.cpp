/*
 * Turns particle files into effects and keeps them for reuse. `ParticleLibrary::effect` looks the
 * path up and calls `readEffect` only for a new one, which builds one style from each item of the
 * file. The small readers let a field hold one value or a list, and supply the defaults for absent
 * fields. `LifeCurve::at` is used later, during drawing, to read a curve at a particle's progress.
 */
#include "engine/particles/ParticleEffect.h"

#include <limits>

#include "engine/base/Json.h"
#include "engine/base/Log.h"

namespace mv {
namespace {

constexpr float kDefaultSize = 16;

std::vector<Json> oneOrMany(const Json& value) {
  if (!value) return {};
  return value.isArray() ? value.items() : std::vector{value};
}

Range readRange(const Json& value, Range fallback = {}) {
  const std::vector<Json> ends = oneOrMany(value);
  // One number serves as both ends, so 3 means 3 to 3. In a longer list only the first and last
  // count, and an empty list takes the fallback.
  return ends.empty() ? fallback : Range{ends.front().number(), ends.back().number()};
}

LifeCurve readCurve(const Json& value) {
  LifeCurve curve;
  for (const Json& item : oneOrMany(value)) curve.values.push_back(item.number());
  return curve;
}

std::vector<Color> readColors(const Json& value) {
  std::vector<Color> colors;
  for (const Json& item : oneOrMany(value)) colors.push_back(Color::hex(item.integer()));
  return colors;
}

std::vector<std::string> readTexts(const Json& value) {
  std::vector<std::string> texts;
  for (const Json& item : oneOrMany(value)) texts.push_back(item.text());
  return texts;
}

EmitterStyle readEmitter(const Json& json) {
  const Vec2 area = json["area"].point();
  // Without a duration, an emitter that has a rate goes on until it is stopped. The blend is
  // additive only for the exact text "add"; other texts mean normal.
  return {.pictures = readTexts(json["picture"]),
          .count = static_cast<int>(json["count"].number()),
          .rate = json["rate"].number(),
          .duration = json["duration"].number(std::numeric_limits<float>::infinity()),
          .delay = json["delay"].number(),
          .life = readRange(json["life"], {1, 1}),
          .area = Rect::around(json["at"].point(), {area.x, area.y}),
          .angle = readRange(json["angle"], {0, 360}),
          .speed = readRange(json["speed"]),
          .radius = readRange(json["radius"]),
          .gravity = json["gravity"].point(),
          .drag = json["drag"].number(),
          .sway = json["sway"].number(),
          .size = readRange(json["size"], {kDefaultSize, kDefaultSize}),
          .scale = readCurve(json["scale"]),
          .opacity = readCurve(json["opacity"]),
          .rotation = readRange(json["rotate"]),
          .spin = readRange(json["spin"]),
          .aims = json["aim"].boolean(),
          .colors = readColors(json["color"]),
          .endColors = readColors(json["endColor"]),
          .keepsColor = json["keepColor"].boolean(),
          .blend = json["blend"].text() == "add" ? Blend::Additive : Blend::Normal};
}

ParticleEffect readEffect(std::string_view path) {
  const Json json = Json::load(path);
  // The space is read from the first emitter alone and holds for the whole effect.
  ParticleEffect effect{std::string(path), json.at(0)["space"].text()};
  for (const Json& emitter : json.items()) effect.emitters.push_back(readEmitter(emitter));
  if (json && effect.emitters.empty()) reportProblem("no particles in " + effect.path);
  return effect;
}

}  // namespace

float LifeCurve::at(float progress) const {
  // A curve without values is a constant 1, so an absent scale or opacity leaves the particle as
  // it is.
  if (values.empty()) return 1;
  const std::size_t last = values.size() - 1;
  // The values 0, 1, 0 at progress 0.25 give place 0.5, index 0 and so 0.5. At progress 1 the
  // index is already the last, and the `min` keeps its neighbour inside the list.
  const float place = std::clamp(progress, 0.f, 1.f) * last;
  const auto index = static_cast<std::size_t>(place);
  return std::lerp(values[index], values[std::min(index + 1, last)], place - index);
}

std::shared_ptr<const ParticleEffect> ParticleLibrary::effect(std::string_view path) {
  // An effect without emitters is kept as well, so a file that failed to load is not tried again.
  if (const auto known = effects_.find(path); known != effects_.end()) return known->second;
  return effects_[std::string(path)] = std::make_shared<ParticleEffect>(readEffect(path));
}

}  // namespace mv
