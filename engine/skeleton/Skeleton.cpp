/*
 * Plays baked poses: `play` picks a movement and starts the node's animation task, `animate`
 * advances `frame_` by time, and `draw` stamps the pictures of the pose it points to. The data is
 * shared and read-only, so a skeleton keeps only its own playback state. Without data, `index_`
 * must not be used, hence the checks for null.
 */
#include "engine/skeleton/Skeleton.h"

#include "engine/base/Format.h"
#include "engine/base/Log.h"
#include "engine/render/Canvas.h"
#include "engine/skeleton/SkeletonData.h"

namespace mv {
namespace {

constexpr double kRounding = 0.01;  // poses; a step's dt is not exactly a sixtieth

}  // namespace

Skeleton::Skeleton(const std::string& name) : data_(skeletons().find(name)) {
  if (!data_) {
    reportProblem("no animation named " + name + " is registered");
    return;
  }
  const Rect& box = data_->box;
  // A box from x = -50 with width 200 gives 0.25, the fraction at which the origin lies. Loading
  // rejects boxes without a positive width and height, so neither division is by zero.
  originAnchor_ = {-box.x / box.width, -box.y / box.height};
  setSize(box.size());
  setAnchor(originAnchor_);
}

void Skeleton::play(int index, Looping looping) {
  if (!data_) return;
  if (index < 0 || index >= movementCount()) {
    return reportProblem(format("the animation %s has no movement %d", data_->name.c_str(), index));
  }
  index_ = index;
  frame_ = 0;
  playing_ = true;
  loops_ = looping == Looping::AsAuthored ? data_->movements[index].loops : looping == Looping::Forever;
  startAnimating();
}

void Skeleton::stop() { playing_ = false; }

std::string Skeleton::movementName() const { return data_ ? data_->movements[index_].name : ""; }

int Skeleton::movementCount() const { return data_ ? std::ssize(data_->movements) : 0; }

Rect Skeleton::localBox() const { return {data_ ? data_->box.origin() : Vec2(), size()}; }

Transform Skeleton::toParent() const {
  // Zero for the default anchor, which puts local (0, 0) on the origin. With origin 0.25, anchor
  // 0.5 and width 200, the point placed at the position is 50 to the right of it.
  const Vec2 fromOrigin = anchor() - originAnchor_;
  return Transform::placing(position(), rotation(), {scaleX(), scaleY()},
                            {fromOrigin.x * width(), fromOrigin.y * height()});
}

NodeContent Skeleton::content() const {
  return {.picture = data_ ? data_->name : "", .movement = movementName()};
}

void Skeleton::draw(Canvas& canvas, const Placement& placement) const {
  if (!data_) return;
  const auto& poses = data_->movements[index_].poses;
  // The cast truncates, so a frame of 2.995 would show pose 2 without the rounding; with it, pose
  // 3.
  for (const SkeletonData::Stamp& stamp : poses[static_cast<std::size_t>(frame_ + kRounding)]) {
    const SkeletonData::Piece& piece = data_->pieces[stamp.piece];
    canvas.drawPicture(*piece.sheet, piece.rect, {{}, piece.rect.size()},
                       {placement.toWorld * stamp.place, placement.tint * Tint{kWhite, stamp.opacity}});
  }
}

void Skeleton::animate(float dt) {
  if (!playing_) return;
  const double end = data_->movements[index_].poses.size() - 1;
  frame_ += dt * SkeletonData::kPosesPerSecond;
  if (loops_) {
    // Wraps at the last index, not the count: with 31 poses, frame 30.5 becomes 0.5, so the last
    // pose stands for the first.
    frame_ = std::fmod(frame_, end);
  } else if (frame_ + kRounding >= end) {
    frame_ = end;
    // Cleared before the callback, or a movement started there would be stopped again.
    playing_ = false;
    // A copy, since the callback may replace itself.
    if (const CompletionCallback callback = onComplete_) callback(movementName());
  }
}

}  // namespace mv
