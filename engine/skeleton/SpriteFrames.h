// Named rectangles of sheets, as their frame lists (".plist") give them.
#pragma once

#include <map>
#include <set>
#include <string>

#include "engine/base/Geometry.h"
#include "engine/base/Singleton.h"

namespace mv {

struct SpriteFrame {
  std::string sheet;  // the picture's path
  Rect rect;          // in its pixels, from the top left
};

class SpriteFrames : public Singleton<SpriteFrames> {
 public:
  // Adding a list again is harmless.
  void add(const std::string& frameList, const std::string& sheet);
  // Null if no list has it.
  const SpriteFrame* find(const std::string& name) const;

 private:
  std::set<std::string> lists_;
  std::map<std::string, SpriteFrame> frames_;
};

inline SpriteFrames& spriteFrames() { return *SpriteFrames::getInstance(); }

}  // namespace mv
