// How a run ends, as far as a game has each step: the finish banner, the one continue offer, the result.
//
//   RunEnding ending_{*this};
//   ...
//   ending_.continueOr(score_ >= kContinueFromScore, [this] { revive(); },
//                      [this] { ending_.showResult(score_, GameOverLayer::GV_STATE::Fail); });
#pragma once

#include <functional>

#include "shell/play/LayerFinished.h"
#include "shell/result/GameOverLayer.h"

namespace mv {

class RunEnding {
 public:
  using Callback = std::function<void()>;

  static constexpr int kOfferZ = 200;
  static constexpr int kResultZ = 1000;

  // The windows are added to this node, which must lie as the window does.
  explicit RunEnding(Node& game) : game_(game) {}

  // `done` follows 0.3 s after the banner has played.
  void showBanner(TextId text, E_SoundType sound, Callback done, int z = kOfferZ);

  // Offers to continue if the run qualifies and has had no offer; otherwise gives up at once. Either way,
  // exactly one of the two is called.
  void continueOr(bool qualifies, Callback resume, Callback giveUp, int z = kOfferZ);
  bool offerUsed() const { return offerUsed_; }

  // A run has one result: a second call does nothing.
  void showResult(int score, GameOverLayer::GV_STATE state, int z = kResultZ);

 private:
  Node& game_;
  bool offerUsed_ = false;
  bool resultShown_ = false;
};

}  // namespace mv
