/*
 * Builds the whole banner in the constructor and starts it at once: a cover, the text on its
 * plate, and the sound. When the animation has played, a timer waits out the delay and finish()
 * hands control back to the caller.
 */
#include "shell/play/LayerFinished.h"

#include "core/audio/MusicManager.h"
#include "core/bridge/BridgeAd.h"
#include "core/data/GameDataManager.h"
#include "engine/layout/Layout.h"
#include "engine/scene/Stage.h"
#include "engine/text/Label.h"
#include "engine/ui/Panel.h"
#include "shell/common/Cover.h"

namespace mv {
namespace {
constexpr int kPlateTag = 1;
constexpr int kCoverOpacity = 5;
constexpr float kCoverScale = 1.2f;
constexpr float kTextRoom = 400;
}  // namespace

LayerFinished* LayerFinished::create(TextId text, float delay, E_SoundType sound, Done done) {
  return make<LayerFinished>(text, delay, sound, std::move(done));
}

LayerFinished::LayerFinished(TextId text, float delay, E_SoundType sound, Done done)
    : done_(std::move(done)) {
  addChild(makeCover(kCoverOpacity))->setScale(kCoverScale);

  Layout* banner = addChildAt(make<Layout>("theme/finished/finished.csb"),
                              windowCentre() + Vec2(0, BridgeAd::getFixedLayerHeight()));
  Node* plate = banner->part(kPlateTag);
  // A text wider than the room is shrunk to fit, which lets long translations stay on the plate.
  plate->addChildAt(gameData().getLocaleLabel(text, 48), plate->size().centre())->shrinkToFit(kTextRoom);
  // The delay begins when the last frame has played, so it adds to the animation's length.
  banner->play(banner->allFrames(), [this, delay] { after(delay, "finish", [this] { finish(); }); });

  if (sound == E_SoundType::Error) sounds().playEffect("music/Card_error.mp3");
  if (sound == E_SoundType::Victory) sounds().playEffect("music/VictoryVoice.mp3");
}

void LayerFinished::finish() {
  // done_ is a member of this layer, so it runs before the removal that may destroy it. It may be
  // empty.
  if (done_) done_();
  removeFromParent();
}

}  // namespace mv
