// The back or the front part of a hole. A mole stands between the two.
#pragma once

#include "engine/nodes/Sprite.h"

namespace mv::moles {

class Hole : public Sprite {
 public:
  static Hole* create(const std::string& baseName) { return make<Hole>(baseName); }
  explicit Hole(const std::string& baseName) : baseName_(baseName) {
    setAnchor({0.5f, 0});
    setHoleTexture(true);
  }

  void setHoleTexture(bool closed) { setPicture(baseName_ + (closed ? "_1.png" : "_2.png")); }

 private:
  std::string baseName_;
};

}  // namespace mv::moles
