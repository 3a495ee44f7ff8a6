#include "games/timing/column_cutter/BreakLine.h"

#include "engine/action/Actions.h"
#include "engine/base/Random.h"

namespace mv::column_cutter {
namespace {

using enum BreakLine::E_LineType;

constexpr float kWidth = 47;
constexpr int kShortest = 100;
constexpr int kShortestFlipping = 200;
constexpr int kLongest = 300;
constexpr float kFlipSeconds = 0.5f;

constexpr BreakLine::E_LineType kOneInTen[] = {Cut,    Cut,    Cut,    Cut,    Cut,
                                               Bounce, Bounce, Deadly, Deadly, Flipping};

// By type.
constexpr const char* kPictures[] = {"image/BreakLiner/dreak_02.png", "image/BreakLiner/dreak_03.png",
                                     "image/BreakLiner/dreak_01.png", "image/BreakLiner/dreak_05.png"};

}  // namespace

BreakLine* BreakLine::createAfter(E_LineType lastLineType) {
  E_LineType type = lastLineType;
  while (type == lastLineType) type = kOneInTen[randomInt(0, 9)];
  return make<BreakLine>(type, randomInt(type == Flipping ? kShortestFlipping : kShortest, kLongest));
}

BreakLine::BreakLine(E_LineType type, float length) : lineType_(type) {
  setAnchor({0.5f, 1});
  setTexName(kPictures[static_cast<int>(type)]);
  setPicture(getTexName());
  setLength(length);
  if (type == Flipping) setDoubleAction();
}

void BreakLine::setLineType(E_LineType type) {
  const float length = height();
  lineType_ = type;
  setTexName(kPictures[static_cast<int>(type)]);
  setPicture(getTexName());
  setLength(length);
}

BreakLine::E_LineType BreakLine::faceTowards(Side side) const {
  if (lineType_ != Flipping) return lineType_;
  const Side softSide = scaleX() > 0 ? Side::Left : Side::Right;
  return side == softSide ? Bounce : Deadly;
}

Sprite* BreakLine::cutAt(Vec2 worldPoint) {
  const float lost = std::clamp(worldToLocal(worldPoint).y, 0.f, height());
  setLength(height() - lost);
  Sprite* piece = make<Sprite>(getTexName(), Rect(0, 0, kWidth, lost));
  piece->setAnchor(anchor());
  return parent()->addChildAt(piece, {x(), y() - height()});
}

void BreakLine::setDoubleAction() {
  run(forever(sequence(call([this] { setScaleX(-scaleX()); }), delay(kFlipSeconds))));
}

void BreakLine::setLength(float length) { setTextureRect({0, 0, kWidth, length}); }

}  // namespace mv::column_cutter
