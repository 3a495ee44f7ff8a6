/*
 * Builds the cover and passes on the start of a touch, but not its moves or its release.
 */
#include "shell/common/Cover.h"

#include "engine/scene/Stage.h"

namespace mv {

Panel* makeCover(int opacity, std::function<void()> touched) {
  auto* cover = make<Panel>(windowSize(), kBlack, opacity);
  cover->onTouch([touched = std::move(touched)](TouchPhase phase, const Touch&) {
    if (phase == TouchPhase::Began && touched) touched();
  });
  return cover;
}

}  // namespace mv
