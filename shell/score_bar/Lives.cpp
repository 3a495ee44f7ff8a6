/*
 * Both rows place three lives by the same rule and find them again by tag. Hearts are set from a
 * total of lives lost, while heads are knocked out one at a time by index and come back together.
 */
#include "shell/score_bar/Lives.h"

#include "engine/action/Actions.h"
#include "engine/nodes/Sprite.h"
#include "engine/skeleton/Skeleton.h"

namespace mv {
namespace {

constexpr int kLives = 3;
constexpr float kSpacing = 57;
constexpr int kFirstHeartTag = 10;
constexpr float kReviveInterval = 0.3f;  // s
enum HeadMovement { kIdle, kLost, kBack };

// Lives 0, 1 and 2 stand at x = -57, 0 and 57.
Vec2 placeOf(int life) { return {kSpacing * (life - 1), 0}; }

}  // namespace

LifeDots::LifeDots() {
  // Only the upper picture of each pair has a tag; hiding it uncovers the lower one.
  for (int life = 0; life < kLives; ++life) {
    addChildAt(make<Sprite>("image/universal/universal_Bloodbar_2.png"), placeOf(life));
    addChildAt(make<Sprite>("image/universal/universal_Bloodbar_1.png"), placeOf(life))
        ->setTag(kFirstHeartTag + life);
  }
}

void LifeDots::setLost(int livesLost) {
  // With one life lost, lives 0 and 1 are below 2 and stay, and the right one goes.
  for (int life = 0; life < kLives; ++life)
    child(kFirstHeartTag + life)->setVisible(life < kLives - livesLost);
}

DuckHeads::DuckHeads() {
  for (int life = 0; life < kLives; ++life) {
    Skeleton* head = addChildAt(make<Skeleton>("dayazi_tou"), placeOf(life));
    head->setTag(life);
    head->play(kIdle);
  }
}

void DuckHeads::lose(int index) {
  if (Skeleton* head = child<Skeleton>(index)) head->play(kLost);
}

void DuckHeads::revive() {
  for (int life = 0; life < kLives; ++life) {
    Skeleton* head = child<Skeleton>(life);
    // The heads start to return after 0.3, 0.6 and 0.9 s.
    head->run(sequence(delay(kReviveInterval * (life + 1)), call([head] { head->play(kBack); })));
  }
}

}  // namespace mv
