/*
 * Wraps the callbacks of the cover and the buttons so that they fall silent once a decision is
 * made. addPanel has to come before button, popIn and close, which all use the panel.
 */
#include "shell/common/ModalWindow.h"

#include "core/bridge/BridgeAd.h"
#include "core/data/GameDataManager.h"
#include "engine/scene/Stage.h"
#include "shell/common/Buttons.h"

namespace mv {
namespace {

constexpr float kScaleBeforePopIn = 0.1f;

}  // namespace

Panel* ModalWindow::addCover(Callback touched, int opacity) {
  return addChild(makeCover(opacity, untilDecided(std::move(touched))));
}

Layout* ModalWindow::addPanel(const std::string& layout) {
  panel_ = addChildAt(make<Layout>(layout), windowCentre() + Vec2(0, BridgeAd::getFixedLayerHeight()));
  return panel_;
}

Button* ModalWindow::button(int tag, Callback pressed) {
  return onPress(panel_->part<Button>(tag), untilDecided(std::move(pressed)));
}

void ModalWindow::popIn(Callback done) {
  panel_->setScale(kScaleBeforePopIn);
  panel_->run(gameData().createPopIn(std::move(done)));
}

void ModalWindow::close(Callback closed) {
  // Kept apart from `decided_`, so that a window that has already decided can still be closed
  // later.
  if (std::exchange(closing_, true)) return;
  decide();
  panel_->run(gameData().createPopOut([this, closed = std::move(closed)] {
    if (closed) closed();
    // Last, because removal may destroy the window that `closed` still belongs to.
    removeFromParent();
  }));
}

ModalWindow::Callback ModalWindow::untilDecided(Callback callback) {
  return [this, callback = std::move(callback)] {
    if (!decided_ && callback) callback();
  };
}

}  // namespace mv
