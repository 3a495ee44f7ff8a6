// The banner that sweeps across when a timed or board game ends. It takes every touch, and a moment after
// it has played it calls back and removes itself.
#pragma once

#include <functional>

#include "core/config/TextId.h"
#include "engine/scene/Layer.h"

namespace mv {

enum class E_SoundType { None = 0, Error = 1, Victory = 2 };

class LayerFinished : public Layer {
 public:
  using Done = std::function<void()>;

  static LayerFinished* create(TextId text, float delay, E_SoundType sound, Done done);
  LayerFinished(TextId text, float delay, E_SoundType sound, Done done);
  // The same, in the order that some callers know: the callback before the sound.
  LayerFinished(TextId text, float delay, Done done, E_SoundType sound)
      : LayerFinished(text, delay, sound, std::move(done)) {}

 private:
  void finish();

  Done done_;
};

}  // namespace mv
