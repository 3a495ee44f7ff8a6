/*
 * Keeps at most one card on the bar, for the friend that the social service names for the current
 * score. Each score enters through `refreshChase`, which slides in a first card, updates the
 * points on the present one, or drops a card whose rival has changed and calls itself again
 * afterwards. The rival's name, score and beaten flag are taken when a card slides in and hold as
 * long as it stays.
 */
#include "shell/score_bar/FriendChase.h"

#include "core/data/GameDataManager.h"
#include "core/social/FBManager.h"
#include "engine/action/Actions.h"
#include "engine/nodes/Sprite.h"
#include "engine/text/Label.h"
#include "shell/play/CurrentGame.h"
#include "shell/score_bar/BarSpace.h"
#include "shell/social/Portrait.h"

namespace mv {
namespace {

enum Tag { kNameTag = 444, kPortraitTag = 555, kPointsTag = 666 };

constexpr float kCardTopY = -60;
constexpr float kSlideSeconds = 0.5f;
constexpr Vec2 kLabelOffset{0, 55};
constexpr Color kNameColor{131, 131, 131};
constexpr Color kPointsColor{255, 209, 0};
constexpr int kNameBytes = 8;

Sprite* makePortrait(const std::string& path) {
  auto* portrait = make<Sprite>();
  showPortrait(*portrait, path);
  return portrait;
}

Label* makeName(const std::string& name) {
  return make<Label>(GameDataManager::getShortName(name.empty() ? "friend11223344" : name, kNameBytes), 20,
                     kNameColor);
}

}  // namespace

void FriendChase::refreshChase(int score) {
  // A score that arrives while the old card is leaving is dropped. The new card starts from the
  // score that set off the change.
  if (!social().isLoggedIn() || slidingOut_ || score <= 0) return;

  const tagGameChase rival = social().getFBChaseData(score, gameData().gameKey());
  if (card_ && rival.name != rivalName_) return slideOutThenRefresh(score);
  if (!card_) slideIn(rival);
  showPoints(score);
}

void FriendChase::slideIn(const tagGameChase& rival) {
  rivalName_ = rival.name;
  rivalScore_ = rival.score;
  rivalBeaten_ = rival.beaten;

  card_ = bar_.addChild(make<Sprite>("image/universal/HIGHSCORE_di.png"));
  const Vec2 centre = card_->size().centre();
  card_->addChildAt(makeName(rival.name), centre + kLabelOffset)->setTag(kNameTag);
  card_->addChildAt(makePortrait(rival.portrait), centre)->setTag(kPortraitTag);
  points_ = card_->addChildAt(make<Label>("", 20, kPointsColor), centre - kLabelOffset);
  points_->setTag(kPointsTag);

  card_->setPassesOpacity(true);
  card_->setAnchor({1, 1});
  // The top right corner is the anchor, so the card starts one width beyond the edge and ends
  // flush with it.
  card_->setPosition({bar_space::right() + card_->width(), kCardTopY});
  card_->run(moveBy(kSlideSeconds, {-card_->width(), 0}));
}

void FriendChase::slideOutThenRefresh(int score) {
  slidingOut_ = true;
  const auto replace = [this, score] {
    // Both the flag and the card must be cleared before the call below, which would otherwise
    // return at once or find the old card.
    slidingOut_ = false;
    std::exchange(card_, nullptr)->removeFromParent();
    refreshChase(score);
  };
  card_->run(sequence(together(moveBy(kSlideSeconds, {0, -100}), fadeOut(kSlideSeconds)), call(replace)));
}

// What is missing to the rival, or the score itself once there is nobody left to beat.
void FriendChase::showPoints(int score) {
  // A rival at 120 gives 20 for a score of 100, 0 for 120, and the score itself from 121 on.
  points_->setText(scoreText(rivalBeaten_ || rivalScore_ < score ? score : rivalScore_ - score));
}

}  // namespace mv
