// A rectangle of one colour, or of none, placed by its lower left. Touch-enabled, it is a cover.
#pragma once

#include "engine/ui/Widget.h"

namespace mv {

class Panel : public Widget {
 public:
  explicit Panel(Size size = {});  // clear
  Panel(Size size, Color background, int backgroundOpacity = 255);

  // What shows is this opacity times the node's own.
  Tint background() const { return background_; }

 protected:
  void draw(Canvas& canvas, const Placement& placement) const override;

 private:
  Tint background_;
};

}  // namespace mv
