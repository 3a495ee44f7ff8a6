/*
 * Hangs an icon and a label under the board, and writes into the label whatever the game passes.
 * `hangFrom` sets both pointers, and the other methods take a null label to mean that there is no
 * clock.
 */
#include "shell/score_bar/GameClock.h"

#include "core/audio/MusicManager.h"
#include "engine/action/Actions.h"
#include "engine/base/Format.h"
#include "engine/nodes/Sprite.h"
#include "engine/text/Label.h"

namespace mv {
namespace {
constexpr int kWarningSeconds = 10;
constexpr int kUrgentSeconds = 3;
constexpr Color kWarningColor{255, 0, 0};
constexpr float kBoardOverlap = 2;
constexpr float kLabelX = 25;
}  // namespace

void GameClock::hangFrom(Node& bar, float boardBottom) {
  icon_ =
      bar.addChildAt(make<Sprite>("image/universal/universal_Time.png"), {0, boardBottom + kBoardOverlap});
  icon_->setAnchor({0.5f, 1});
  icon_->setTag(kIconTag);
  // The label takes its height from the icon's box, so the icon must have its anchor by now.
  label_ = bar.addChildAt(make<Label>("00:00", 30), {kLabelX, icon_->box().centre().y});
}

void GameClock::setText(std::string text) {
  if (label_) label_->setText(std::move(text));
}

void GameClock::countDown(int secondsLeft, bool withSound) {
  setText(format("0:%02d", secondsLeft));
  // At 11 only the text changes; 10 to 4 play the first sound, 3 and below the second.
  if (!label_ || secondsLeft > kWarningSeconds) return;

  if (withSound)
    sounds().playEffect(secondsLeft > kUrgentSeconds ? "music/MBSorting/Revev_overtime_01.mp3"
                                                     : "music/MBSorting/Revev_overtime_02.mp3");
  label_->setColor(kWarningColor);
  // The pulse lasts 0.2 s and restores size and colour itself, well before the next second's call.
  label_->run(sequence(scaleTo(0.2f, 1.2f), callWithNode([](Node& label) {
                         label.setScale(1);
                         label.setColor(kWhite);
                       })));
}

void GameClock::hide() {
  if (!label_) return;
  icon_->setVisible(false);
  label_->setVisible(false);
}

}  // namespace mv
