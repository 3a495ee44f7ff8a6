// The strip's view. It turns a gentle flick into one that reaches the next card, and tells when a glide is
// slow enough to snap.
#pragma once

#include "engine/ui/TableView.h"

namespace mv {

class ThemeTableView : public TableView {
 public:
  // `startedMoving` is called at the end of every touch, even of a tap.
  ThemeTableView(TableSource& source, Size size, std::function<void()> startedMoving);

  // To be asked once a step.
  bool isMoving();

 private:
  void released() override;

  std::function<void()> startedMoving_;
  float stopThreshold_ = 1;
  std::optional<float> lastX_;
  int sampleCount_ = 0;
};

}  // namespace mv
