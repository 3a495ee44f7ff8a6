/*
 * Draws one number as a tinted square with a label. The inner layer carries the place, the colour
 * and the label, so that is what callers move and scale. cardInit builds the parts once, and
 * setNumber restyles them.
 */
#include "games/board/number_slide/CardSprite.h"

#include <bit>

namespace mv::number_slide {
namespace {

// For 2, 4, 8 and so on. After the last they begin again.
constexpr Color kTints[] = {{255, 168, 35}, {37, 188, 255}, {255, 30, 104}, {255, 210, 0},
                            {106, 233, 0},  {255, 124, 60}, {0, 238, 218},  {0, 222, 117},
                            {79, 85, 255},  {255, 79, 195}, {179, 79, 255}};
// White alone is too faint on the yellow and the turquoise.
constexpr Tint kTextShadow{Color::hex(0x2b2d52), 110};

Color tintFor(int number) {
  // The number must be a power of two from 2 up. 8 gives 3 - 1 = 2, the third tint; 4096 gives 11
  // % 11 = 0, the first again.
  return kTints[(std::countr_zero(static_cast<unsigned>(number)) - 1) % std::ssize(kTints)];
}

float fontSizeFor(int number) { return number < 128 ? 65 : number < 1024 ? 55 : 45; }

}  // namespace

CardSprite* CardSprite::createCard(int number, Vec2 position) {
  CardSprite* card = make<CardSprite>();
  card->cardInit(number, position);
  return card;
}

void CardSprite::cardInit(int number, Vec2 position) {
  number_ = number;
  cardLayer_ = addChildAt(make<Sprite>(kCardPicture), position);
  cardLayer_->setColor(kBlack);
  cardLayer_->setOpacity(18);
  cardLayer_->setVisible(number >= 1);
  label_ = cardLayer_->addChildAt(make<Label>(number >= 1 ? std::to_string(number) : "", fontSizeFor(0)),
                                  cardLayer_->size().centre());
  label_->setOpacity(229);
  label_->setShadow(kTextShadow, {1, -3});
}

void CardSprite::setNumber(int number) {
  number_ = number;
  cardLayer_->setVisible(number > 0);
  cardLayer_->setOpacity(number > 0 ? 255 : 25);
  // Zero leaves here, because tintFor has no tint for it.
  if (number <= 0) return label_->setText("");

  label_->setFontSize(fontSizeFor(number));
  label_->setText(std::to_string(number));
  cardLayer_->setColor(tintFor(number));
}

}  // namespace mv::number_slide
