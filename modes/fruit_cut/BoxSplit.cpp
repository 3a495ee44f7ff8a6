/*
 * Makes the two halves of a cut fruit, which start at one place and angle and fly off to opposite
 * sides.
 */
#include "modes/fruit_cut/BoxSplit.h"

#include "engine/base/Random.h"
#include "modes/fruit_cut/Art.h"

namespace mv::fruit_cut {
namespace {

constexpr float kLeastGravity = -800;  // px/s^2

BoxSplit* makeHalf(const boxSplitData& fruit, int picture, int way) {
  BoxSplit* half = make<BoxSplit>(fruitPicture(fruit.halfName + std::to_string(picture)));
  const bool mirrored = random48() % 2 == 1;
  half->setFlippedX(mirrored && way > 0);
  half->setPosition(fruit.position);
  half->setScale(fruit.scale);
  half->velocity.x = way * (fruit.critical ? randomInt(600, 1000) : randomInt(100, 300));
  half->spin = way * randomInt(90, 270);
  // The rise depends on where the cut was: at a y of 400 a half leaves at 200 to 400 px/s.
  half->velocity.y = fruit.height * randomPercent(100, 200) / 2;
  half->acceleration.y = kLeastGravity * randomPercent(100, 300);
  return half;
}

}  // namespace

std::array<BoxSplit*, 2> boxSplit(const boxSplitData& fruit) {
  const int angle = randomInt(0, 360);
  const int secondPicture = randomInt(2, 3);
  // If the right half draws picture 2 the left gets 3, and the reverse, so both pictures appear.
  const std::array halves{makeHalf(fruit, secondPicture == 2 ? 3 : 2, -1), makeHalf(fruit, secondPicture, 1)};
  for (BoxSplit* half : halves) half->setRotation(angle);
  return halves;
}

}  // namespace mv::fruit_cut
