/*
 * Shows a value as a coloured tile with a number on a hexagonal socket, and passes taps to a
 * handler. The cell itself is the socket and carries the pulse, while the child hexagon_ is the
 * tile and carries tints and blinking, so the two kinds of animation can be stopped apart. color_
 * remembers the proper colour of the value, whatever the tile shows at the moment.
 */
#include "games/board/hex_merge/CellGird.h"

#include <bit>

#include "engine/action/Actions.h"

namespace mv::hex_merge {
namespace {

constexpr char kPicture[] = "image/Connect/six.png";
constexpr float kChangeTime = 0.1f;    // s
constexpr float kBlinkTime = 0.08f;    // s each way
constexpr float kWarningTime = 0.15f;  // s each way
constexpr Color kEmptyColor{227, 219, 208};
constexpr Tint kNumberShadow{Color::hex(0x2b2d52), 150};  // white digits need it on the paler tiles

// For 1, 2, 4 and so on.
constexpr std::array<Color, 12> kColors{{{49, 135, 255},
                                         {255, 168, 35},
                                         {79, 182, 255},
                                         {255, 30, 104},
                                         {255, 214, 79},
                                         {108, 236, 0},
                                         {255, 124, 60},
                                         {0, 238, 218},
                                         {0, 217, 78},
                                         {79, 85, 255},
                                         {255, 79, 195},
                                         {179, 79, 255}}};

Action flicker(float seconds, Color first, Color second) {
  return forever(sequence(tintTo(seconds, first), tintTo(seconds, second)));
}

}  // namespace

Color colorOfValue(int value) {
  if (value == kEmpty) return kEmptyColor;
  // The trailing zeros of a power of two are its exponent: 1 takes colour 0, 8 takes colour 3, and
  // everything from 2048 up shares the last one.
  return kColors[std::min<std::size_t>(std::countr_zero(static_cast<unsigned>(value)), kColors.size() - 1)];
}

Label* makeNumberLabel(std::string text, float fontSize) {
  Label* label = make<Label>(std::move(text), fontSize);
  label->setShadow(kNumberShadow, {1, -3});
  return label;
}

CellGird::CellGird(Place place) : Sprite(kPicture), place_(place) {
  setColor(kEmptyColor);
  hexagon_ = addChildAt(make<Sprite>(kPicture), size().centre());
  clearColor();
  label_ = addChildAt(makeNumberLabel("", 50), size().centre(), 2);
  label_->setScale(0.7f);
  refreshColor();
  listen({.began = [this](const Touch& touch) { return onTouchBegan(touch); }});
}

bool CellGird::onTouchBegan(const Touch& touch) {
  if (!canTouch_ || !onTap_ || !worldBox().contains(touch.position)) return false;
  onTap_();
  return true;
}

// An emptied tile is not hidden but tinted like the socket, so it blends in. It never grows from
// nothing, even when animate is set.
void CellGird::refreshCellValue(int value, bool animate) {
  setCellValue(value);
  refreshColor();
  hexagon_->run(tintTo(kChangeTime, color_));
  label_->setText(isEmpty() ? "" : std::to_string(value));
  if (isEmpty() || !animate) return;
  hexagon_->setScale(0);
  hexagon_->run(scaleTo(kChangeTime, 1));
}

// Changes the look alone: value and color_ stay, so stopWarningAction can bring the tile back.
void CellGird::clearColor() { hexagon_->setColor(kEmptyColor); }

void CellGird::pulse(float seconds, float firstScale, float secondScale) {
  run(forever(sequence(scaleTo(seconds, firstScale), scaleTo(seconds, secondScale))));
}

void CellGird::settle() {
  stopAllActions();
  run(scaleTo(kChangeTime, 1));
}

void CellGird::runBlinkAction(int value) {
  hexagon_->run(flicker(kBlinkTime, kEmptyColor, colorOfValue(value)));
}

// Number and tile flicker in opposite phase: one nears the value's colour while the other leaves
// it, so the digits stay visible.
void CellGird::playWarningAction() {
  if (isEmpty()) return;
  label_->run(flicker(kWarningTime, color_, kWhite));
  hexagon_->run(flicker(kWarningTime, kEmptyColor, color_));
}

// Stopping can leave any shade in between, hence the explicit colours. On an empty cell color_ is
// that of the socket.
void CellGird::stopWarningAction() {
  label_->stopAllActions();
  label_->setColor(kWhite);
  hexagon_->stopAllActions();
  hexagon_->setColor(color_);
}

}  // namespace mv::hex_merge
