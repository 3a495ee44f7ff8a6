/*
 * Adds one plant near each side edge, at a distance drawn anew for each.
 */
#include "shell/play/Plants.h"

#include "core/data/Look.h"
#include "engine/base/Random.h"
#include "engine/scene/Stage.h"
#include "shell/play/Props.h"

namespace mv {
namespace {
float randomInset() { return randomInt(150, 200); }  // px
}  // namespace

void addPlants(Node& parent, float rootY, Growth growth) {
  const bool hanging = growth == Growth::Hanging;
  const auto plant = [&](const char* picture, float x) {
    // A hanging plant is flipped and anchored by its top edge, so its root stays at rootY and it
    // grows downwards.
    parent.addChildAt(makeSprite(themed(picture), {0.5f, hanging ? 1 : 0}), {x, rootY})->setFlippedY(hanging);
  };
  plant("image/universal/theme_%s/universal_cao_1.png", randomInset());
  plant("image/universal/theme_%s/universal_cao_2.png", windowWidth() - randomInset());
}

}  // namespace mv
