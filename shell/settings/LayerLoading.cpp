/*
 * Ties the device's busy indicator to the layer's life: the constructor shows it and cleanup takes
 * it away.
 */
#include "shell/settings/LayerLoading.h"

#include "core/bridge/BridgeAd.h"
#include "shell/common/Cover.h"

namespace mv {
namespace {

constexpr int kCoverOpacity = 76;

}  // namespace

LayerLoading::LayerLoading() {
  addChild(makeCover(kCoverOpacity));
  BridgeAd::addLoading();
}

void LayerLoading::cleanup() { BridgeAd::removeLoading(); }

}  // namespace mv
