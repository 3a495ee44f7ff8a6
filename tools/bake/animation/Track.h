// The keys of one property of one part through one movement.
#pragma once

#include <string>
#include <vector>

#include "tools/bake/Json.h"

namespace mv::bake {

class Track {
 public:
  enum class Kind { Gliding, Stepping, Drawing };

  // `length` is the movement's, in seconds, and `ease` is for the keys that name none.
  Failure read(const JsonValue& keys, Kind kind, double length, const std::string& ease);

  // `progress` runs from 0 to 1 over the movement.
  double numberAt(double progress) const;
  const std::string& drawingAt(double progress) const { return keys_[lastReached(progress)].text; }
  std::vector<std::string> drawings() const;

 private:
  struct Key {
    double progress;
    std::string text;
    double number;
    double (*ease)(double);
  };

  Failure readTimed(const std::string& keys, Kind kind, double length, const std::string& ease);
  Failure add(double progress, const std::string& value, Kind kind, const std::string& ease);
  size_t lastReached(double progress) const;

  std::vector<Key> keys_;
};

}  // namespace mv::bake
