// A screen that slides in over another. It draws nothing outside its own window-sized area, although its
// scenery is wider than some screens.
#pragma once

#include "core/events/QMEvent.h"

namespace mv {

class SlidingScreen : public QMEvent {
 public:
  void visit(Canvas& canvas, const Placement& parent) const override;
};

}  // namespace mv
