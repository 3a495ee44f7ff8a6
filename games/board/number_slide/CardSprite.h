// A numbered card. The node stays at its parent's origin; the card layer inside it has the place and the
// look.
#pragma once

#include "engine/nodes/Sprite.h"
#include "engine/text/Label.h"

namespace mv::number_slide {

inline constexpr char kCardPicture[] = "image/2048/Sp_2048di_2.png";

class CardSprite : public Node {
 public:
  static CardSprite* createCard(int number, Vec2 position);
  // A card that is not dealt yet shows as a faint hollow.
  void cardInit(int number, Vec2 position);

  int getNumber() const { return number_; }
  void setNumber(int number);  // 0 shows nothing
  Sprite* getCardLayer() const { return cardLayer_; }

 private:
  int number_ = 0;
  Sprite* cardLayer_ = nullptr;
  Label* label_ = nullptr;
};

}  // namespace mv::number_slide
