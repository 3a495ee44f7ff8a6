/*
 * Builds a number out of digit pictures hung on a plus sign, so that one node carries the
 * position, the tint and the action for the whole.
 */
#include "shell/score_bar/ScorePopUp.h"

#include "core/data/Look.h"
#include "engine/action/Actions.h"
#include "engine/base/Format.h"
#include "engine/nodes/Sprite.h"

namespace mv {
namespace {

constexpr Color kRed{229, 21, 0};

Color tintOf(E_JiFen_Color color) {
  if (color == E_JiFen_Color::Red) return kRed;
  if (color == E_JiFen_Color::Theme1) return currentTheme().popUpColor1;
  if (color == E_JiFen_Color::Theme2) return currentTheme().popUpColor2;
  // `None` ends up here, as white.
  return kWhite;
}

}  // namespace

Node* showScorePopUp(Node& parent, Vec2 position, int value, E_JiFen_Color color, int z) {
  Node* popUp = parent.addChildAt(makeScorePopUp(value, color), position, z);
  popUp->run(popUpAction());
  return popUp;
}

Node* makeScorePopUp(int value, E_JiFen_Color color) {
  Sprite* plus = make<Sprite>("image/universal/1234567890/add.png");
  // The digits are children, so they get the tint and any fading only through the plus sign.
  plus->setPassesColor(true);
  plus->setPassesOpacity(true);
  plus->setColor(tintOf(color));

  Vec2 pen = plus->size().centre();
  for (const char figure : std::to_string(value)) {
    Sprite* digit = make<Sprite>(format("image/universal/1234567890/%c.png", figure));
    // The pen moves by the width of each digit before placing it: with digits 20 px wide, 15 has
    // its figures 20 and 40 px right of the plus sign's centre.
    pen.x += digit->width();
    plus->addChildAt(digit, pen);
  }
  return plus;
}

Action popUpAction() { return sequence(jumpBy(0.3f, {0, 0}, 50), delay(0.6f), removeSelf()); }

Action bounce() { return sequence(scaleTo(0.1f, 1.2f), scaleTo(0.1f, 0.9f), scaleTo(0.1f, 1)); }

}  // namespace mv
