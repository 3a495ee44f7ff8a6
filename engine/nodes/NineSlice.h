// A picture stretched to the content size with its corners kept, anchored at its centre.
#pragma once

#include <string_view>

#include "engine/scene/Node.h"

namespace mv {

class Texture;

// Stretches `centre` (in pixels from the top left) and keeps what lies around it. Where `size` has no room
// for the borders, they are squeezed.
void drawNineSlice(Canvas& canvas, const Texture& texture, const Rect& centre, Size size,
                   const Placement& placement);

class NineSlice : public Node {
 public:
  // At first it has the picture's size, and its middle third is what stretches.
  explicit NineSlice(std::string_view picture);
  NineSlice(std::string_view picture, Size size);

  NodeContent content() const override;

 protected:
  void draw(Canvas& canvas, const Placement& placement) const override;

 private:
  Ref<Texture> texture_;
  Rect centre_;
};

}  // namespace mv
