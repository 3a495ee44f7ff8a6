/*
 * Keeps a deque of characters whose first entry is the one to sort, and places each by its slot in
 * that deque. sendFrontTo() takes the front one out at once, while its sprite is still shrinking,
 * and moves the rest to their new slots. The leaving sprite also carries the call that tops up the
 * queue, so append() runs after the others have been told to step up.
 */
#include "games/board/sorting/CharacterQueue.h"

#include "engine/action/Actions.h"
#include "engine/base/Format.h"
#include "engine/base/Random.h"

namespace mv::sorting {
namespace {

constexpr float kFrontScale = 1.1f;
constexpr float kGap = 15;          // px between two characters
constexpr float kRoomForRing = 49;  // px more behind the front one
constexpr float kStepSeconds = 0.1f;
constexpr int kBatch = 10;  // so many join whenever no more than so many wait

constexpr float kBlinkSeconds = 0.14f;
constexpr float kEyesOpenSeconds = 2;
constexpr float kEyesOpenPerSlot = 0.17f;  // s more, so that neighbours do not blink together

void startBlinking(Sprite& character, float eyesOpenSeconds) {
  Sprite* lids = make<Sprite>(format("image/MBSorting/blink_%d.png", character.tag()));
  character.addChildAt(lids, character.size().centre())->setVisible(false);
  lids->run(forever(sequence(delay(eyesOpenSeconds), show(), delay(kBlinkSeconds), hide())));
}

}  // namespace

Sprite* makeCharacter(int kind) {
  Sprite* character = make<Sprite>(format("image/universal/universal_Player_%d.png", kind));
  character->setTag(kind);
  return character;
}

// No kind can reach the front before its button has come.
CharacterQueue::CharacterQueue(Vec2 frontPlace) : frontPlace_(frontPlace) {
  // Six of kinds 1 and 2, then four of kinds 1 to 3. Later batches use all four kinds, so kind 4
  // can come eleventh at the earliest.
  append(6, 2);
  append(4, 3);
  waiting_.front()->setScale(kFrontScale);
}

void CharacterQueue::sendFrontTo(Vec2 destination) {
  // This runs when the front one has already been popped: the first send leaves 9 waiting, so 10
  // join and make 19.
  const Action topUp = call([this] {
    if (waiting_.size() <= kBatch) append(kBatch, 4);
  });
  waiting_.front()->run(
      sequence(together(scaleTo(kStepSeconds, 0), moveTo(kStepSeconds, destination)), topUp, removeSelf()));
  waiting_.pop_front();

  for (std::size_t slot = 0; slot < waiting_.size(); ++slot) {
    if (slot == 0) waiting_[slot]->setScale(kFrontScale);
    waiting_[slot]->run(moveTo(kStepSeconds, placeOf(slot)));
  }
}

void CharacterQueue::append(int count, int kinds) {
  for (int i = 0; i < count; ++i) {
    const std::size_t slot = waiting_.size();
    Sprite* character = waiting_.emplace_back(addChild(makeCharacter(random48() % kinds + 1)));
    character->setPosition(placeOf(slot));
    startBlinking(*character, kEyesOpenSeconds + slot % kBatch * kEyesOpenPerSlot);
  }
}

// Reads the height of the character in that slot, so it must be in `waiting_` before its place is
// asked for.
Vec2 CharacterQueue::placeOf(std::size_t slot) const {
  if (slot == 0) return frontPlace_;
  return frontPlace_ + Vec2(0, kRoomForRing + slot * (waiting_[slot]->height() + kGap));
}

}  // namespace mv::sorting
