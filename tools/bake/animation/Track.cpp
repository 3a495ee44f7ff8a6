#include "tools/bake/animation/Track.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>

#include "tools/bake/Text.h"

namespace mv::bake {
namespace {

using std::numbers::pi;

constexpr double kRounding = 1e-9;

double back(double t) {
  constexpr double kOvershoot = 1.70158;
  return 1 + (t - 1) * (t - 1) * ((kOvershoot + 1) * (t - 1) + kOvershoot);
}

// A fall, and three hops that each last half as long as the one before.
double bounce(double t) {
  double time = t * 2.75;
  if (time < 1) return time * time;
  time -= 1;
  double hop = 1;
  for (; time > hop && hop > 0.25; hop /= 2) time -= hop;
  return 1 - time * (hop - time);
}

const std::map<std::string, double (*)(double)> kEases{
    {"smooth", [](double t) { return (1 - std::cos(pi * t)) / 2; }},
    {"linear", [](double t) { return t; }},
    {"in", [](double t) { return t * t; }},
    {"out", [](double t) { return t * (2 - t); }},
    {"back", back},
    {"bounce", bounce},
    {"elastic", [](double t) { return 1 - std::exp2(-10 * t) * std::cos(t * pi * 20 / 3); }},
    {"step", [](double) { return 0.0; }},
};

std::string textOf(const JsonValue& value) {
  if (value.IsBool()) return value.GetBool() ? "1" : "0";
  return value.IsString() ? value.GetString() : toText(value);
}

}  // namespace

Failure Track::read(const JsonValue& keys, Kind kind, double length, const std::string& ease) {
  keys_.clear();
  if (keys.IsString() && contains(keys.GetString(), ":"))
    return readTimed(keys.GetString(), kind, length, ease);
  const std::vector<const JsonValue*> values = oneOrMany(keys);
  if (values.empty()) return "it has no keys";
  // Gliding keys stand at both ends of the movement; steps each get an equal share of it.
  const double spans = std::max<double>(1, values.size() - (kind == Kind::Gliding));
  for (size_t index = 0; index < values.size(); ++index) {
    if (Failure failure = add(index / spans, textOf(*values[index]), kind, ease)) return failure;
  }
  return std::nullopt;
}

Failure Track::readTimed(const std::string& keys, Kind kind, double length, const std::string& ease) {
  for (const std::string& key : split(keys)) {
    const std::vector<std::string> pieces = split(key, ":");
    const std::optional<double> seconds =
        pieces.size() == 2 || pieces.size() == 3 ? toNumber(pieces[0]) : std::nullopt;
    if (!seconds) return inQuotes(key) + " is not seconds:value or seconds:value:ease";
    const double progress = *seconds / length;
    if (progress > 1 + kRounding) return inQuotes(key) + " comes after the movement's end";
    if (progress < (keys_.empty() ? 0 : keys_.back().progress)) return inQuotes(key) + " is out of order";
    if (Failure failure = add(progress, pieces[1], kind, pieces.size() == 3 ? pieces[2] : ease))
      return failure;
  }
  return std::nullopt;
}

Failure Track::add(double progress, const std::string& value, Kind kind, const std::string& ease) {
  const std::optional<double> number = kind == Kind::Drawing ? 0 : toNumber(value);
  if (!number) return inQuotes(value) + " is not a number";
  if (!kEases.contains(ease)) return "there is no ease " + inQuotes(ease);
  keys_.push_back({progress, value, *number, kEases.at(kind == Kind::Gliding ? ease : "step")});
  return std::nullopt;
}

double Track::numberAt(double progress) const {
  const size_t index = lastReached(progress);
  const Key& from = keys_[index];
  if (index + 1 == keys_.size() || progress <= from.progress) return from.number;
  const Key& to = keys_[index + 1];
  return std::lerp(from.number, to.number,
                   to.ease((progress - from.progress) / (to.progress - from.progress)));
}

std::vector<std::string> Track::drawings() const {
  std::vector<std::string> names;
  for (const Key& key : keys_) names.push_back(key.text);
  return names;
}

// Before the first key, that one.
size_t Track::lastReached(double progress) const {
  size_t index = 0;
  while (index + 1 < keys_.size() && keys_[index + 1].progress <= progress + kRounding) ++index;
  return index;
}

}  // namespace mv::bake
