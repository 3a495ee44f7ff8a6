/*
 * Keeps a stack of lines running down the window. Each scroll() moves the whole node, then adds at
 * most one line on top and drops at most one from the bottom, so lines_ stays in order from the
 * lowest up. lineAt() and cut() both rely on that order.
 */
#include "games/timing/column_cutter/Column.h"

#include "engine/action/Actions.h"
#include "engine/base/Random.h"
#include "engine/scene/Stage.h"

namespace mv::column_cutter {
namespace {

constexpr int kFirstLines = 10;
constexpr int kLineZ = 9;

Action fallAway(Side from) {
  const float way = inwardsFrom(from);
  return together(rotateBy(0.2f, way * randomInt(0, 10)), moveBy(0.2f, {way * 20, 0}), fadeOut(0.5f),
                  moveBy(0.5f, {0, -100}));
}

}  // namespace

void Column::fill() {
  for (int i = 0; i < kFirstLines; ++i) addNewLine();
}

void Column::scroll(float dt) {
  shift({0, -kSpeed * dt});
  addNewLine();
  deleteOutLine();
}

BreakLine* Column::lineAt(Vec2 worldPoint) const {
  const Vec2 point = worldToLocal(worldPoint);
  const auto found =
      std::ranges::find_if(lines_, [&](BreakLine* line) { return line->box().contains(point); });
  return found == lines_.end() ? nullptr : *found;
}

void Column::cut(BreakLine& line, Vec2 worldPoint, Side from) {
  line.cutAt(worldPoint)->run(sequence(fallAway(from), removeSelf()));
  // The loop stops at the cut line, so those above it stay in place. The falling lines keep their
  // entries in lines_ until deleteOutLine() finds them below the window.
  for (BreakLine* below : lines_) {
    if (below == &line) break;
    below->run(fallAway(from));
  }
}

void Column::addNewLine() {
  // Nothing is added once the topmost line starts at or above the window's top, so fill() may
  // stack fewer than its ten.
  if (!lines_.empty() && lines_.back()->localToWorld({}).y >= windowHeight()) return;
  BreakLine* line = addChild(BreakLine::createAfter(lastLineType_), kLineZ);
  if (!lines_.empty()) line->setPosition(lines_.back()->position() + Vec2(0, line->height()));
  lastLineType_ = line->getLineType();
  lines_.push_back(line);
}

void Column::deleteOutLine() {
  BreakLine* lowest = lines_.front();
  if (lowest->localToWorld({0, lowest->height()}).y >= 0) return;
  lowest->removeFromParent();
  lines_.pop_front();
}

}  // namespace mv::column_cutter
