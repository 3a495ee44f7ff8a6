// Where the javelin's pictures are, and the small lettering on them.
#pragma once

#include "engine/nodes/Sprite.h"
#include "engine/text/Label.h"

namespace mv::javelin {

// "Javelin" gives image/Thorw2Rio/Throw2Rio_Javelin.png; the folder and the file prefix are spelt
// differently.
inline std::string pictureOf(const std::string& name) { return "image/Thorw2Rio/Throw2Rio_" + name + ".png"; }

// The position is in the parent's coordinates and marks the anchor point, not necessarily a
// corner.
inline Sprite* addPicture(Node& parent, const std::string& name, Vec2 anchor, Vec2 position, int z = 0) {
  Sprite* sprite = parent.addChildAt(make<Sprite>(pictureOf(name)), position, z);
  sprite->setAnchor(anchor);
  return sprite;
}

// Lettering is made at size 32 and then scaled, so 0.65 shows it at about 21. Its depth of 1 puts
// it over siblings at 0.
inline Label* addLabel(Node& parent, std::string text, Vec2 position, float scale) {
  Label* label = parent.addChildAt(make<Label>(std::move(text), 32), position, 1);
  label->setScale(scale);
  return label;
}

}  // namespace mv::javelin
