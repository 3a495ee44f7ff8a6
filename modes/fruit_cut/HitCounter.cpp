/*
 * Shows the running number of hits and later swaps it for a plus sign and the total. The parts are
 * made once in the constructor, and the later calls only move, scale, show or fade them. The
 * counter stays hidden until the first showHit.
 */
#include "modes/fruit_cut/HitCounter.h"

#include "modes/fruit_cut/Art.h"
#include "shell/play/Kit.h"

namespace mv::fruit_cut {
namespace {

enum Tag { kCountTag = 101, kCaptionTag, kTotalTag, kPlusTag };

BitmapLabel* makeDigits(const char* text) {
  return make<BitmapLabel>(text, fruitPicture("shiliuShuZi"), Size(64, 128), '0');
}

}  // namespace

HitCounter::HitCounter()
    : caption_(addChild(makeSprite(fruitPicture("HITS"), {0, 0.5f}), 0, kCaptionTag)),
      count_(addChild(makeDigits("1"), 0, kCountTag)),
      plus_(addChild(makeSprite(fruitPicture("shiliuJiahao"), {1, 0.5f}), 0, kPlusTag)),
      total_(addChild(makeDigits("0"), 0, kTotalTag)) {
  setVisible(false);
  caption_->setPosition({-15, 110});
  caption_->setOpacity(0);
  count_->setPosition({-45, 110});
  plus_->setPosition({-15, 10});
  plus_->setVisible(false);
  total_->setPosition({0, 10});
  // Anchored at its left edge, the total grows to the right, so a second digit extends it away
  // from the plus.
  total_->setAnchor({0, 0.5f});
  total_->setVisible(false);
}

void HitCounter::showHit(int hits, Vec2 position) {
  setVisible(true);
  setPosition(position);
  count_->setText(std::to_string(hits));
  run(sequence(scaleTo(0.02f, 1.2f), scaleTo(0.04f, 0.8f), scaleTo(0.02f, 1)));
}

void HitCounter::showTotal(int hits) {
  count_->setScale(0.6f);
  count_->setOpacity(0);
  count_->shift({hits > 9 ? 40 : -10, -30});
  caption_->setScale(0.6f);
  caption_->setPosition(count_->position() + Vec2(5, 0));
  total_->setText(std::to_string(hits));
  total_->setVisible(true);
  plus_->setVisible(true);

  shift({-30, 100});
  // The total pops up from a tenth of its size, overshoots to 1.8 and settles at 1.5.
  setScale(0.1f);
  run(sequence(scaleTo(0.02f, 1.8f), scaleTo(0.02f, 1.2f), scaleTo(0.02f, 1.5f)));
}

void HitCounter::fadeAway() {
  // The fade is run on each part, and the parts stay in place afterwards.
  for (Node* part : children()) part->run(fadeTo(0.5f, 0));
}

}  // namespace mv::fruit_cut
