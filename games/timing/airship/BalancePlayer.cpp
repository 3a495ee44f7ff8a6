#include "games/timing/airship/BalancePlayer.h"

#include "engine/layout/Layout.h"
#include "shell/play/Kit.h"

namespace mv::airship {
namespace {

constexpr Vec2 kRightPan{222, 148};
constexpr float kEmptyFurnaceScale = 0.5f;
constexpr float kFullFurnaceScale = 0.8f;
constexpr float kFullFurnaceWeight = 480;
constexpr float kEvenLanding = 20;  // a smaller difference in weight rocks it to neither side

enum Tag { kShip = 27, kHull = 18, kGondola = 107, kLeftHolder = 108, kLeftBurner = 111 };

constexpr char kIdleClip[] = "1";
constexpr char kEvenClip[] = "2";
constexpr char kFallLeftClip[] = "3";
constexpr char kFallRightClip[] = "4";
constexpr char kDipLeftClip[] = "5";
constexpr char kDipRightClip[] = "6";

float furnaceScale(float total) {
  return total > kFullFurnaceWeight ? kFullFurnaceScale : (total / 1000 + 1) / 2;
}

}  // namespace

BalancePlayer::BalancePlayer() {
  layout_ = addChild(make<Layout>("theme/feichuan/feichuan.csb"));
  layout_->loop(kIdleClip);
  const auto mount = [this](int tag, auto* node, int z) {
    Node* holder = layout_->part(kShip, kHull, tag);
    return holder->addChildAt(node, holder->size().centre(), z);
  };

  rider_ = mount(kGondola, makeSkeleton("balance_renwu"), -1);
  rider_->shift({0, -10});
  for (const int side : kSides) {
    furnaces_[side] = mount(kLeftHolder + side, make<Sprite>("image/Balance/Balance_Furnace.png"), 0);
    furnaces_[side]->setScale(kEmptyFurnaceScale);
    trails_[side] =
        mount(kLeftBurner + side, make<Particles>("image/iWannaFly/iWannaFly_daodan_tuowei.plist"), -1);
    trails_[side]->setRotation(-90);
  }
}

Vec2 BalancePlayer::panInWorld(Side side) const {
  return localToWorld({outwards(side) * kRightPan.x, kRightPan.y});
}

bool BalancePlayer::reachesBelow(float worldY) const {
  return std::ranges::any_of(furnaces_, [worldY](const Node* furnace) {
    return furnace->parent()->worldPosition().y - furnace->height() / 2 * furnace->scaleY() < worldY;
  });
}

void BalancePlayer::receive(const Weights& pieces, bool balanced) {
  for (const Side side : kSides) {
    totals_[side] += pieces[side];
    furnaces_[side]->run(scaleTo(0.1f, furnaceScale(totals_[side])));
  }
  if (balanced) {
    totals_.fill(std::ranges::max(totals_));
    tilt_.pushTowardsLevel();
  } else {
    tilt_.load(totals_[kRight] - totals_[kLeft], pieces[kRight] - pieces[kLeft]);
  }
  rock(pieces[kLeft] - pieces[kRight]);
}

void BalancePlayer::rock(float leftExcess) {
  const char* dip = leftExcess > 0 ? kDipLeftClip : kDipRightClip;
  layout_->play(std::abs(leftExcess) < kEvenLanding ? kEvenClip : dip, [this] { layout_->loop(kIdleClip); });
}

void BalancePlayer::update2(float dt) {
  tilt_.advance(dt);
  setRotation(tilt_.angle);
  if (const Pose pose = poseForAngle(); pose != pose_) {
    pose_ = pose;
    playerType(pose);
  }
  if (frameEvent_) playerType(*frameEvent_);
}

BalancePlayer::Pose BalancePlayer::poseForAngle() const {
  const float angle = tilt_.angle;
  if (angle <= 10 || angle > 350) return Pose::Level;
  if (angle <= 20) return Pose::Right;
  if (angle <= 30) return Pose::FarRight;
  if (angle > 340) return Pose::Left;
  return angle > 330 ? Pose::FarLeft : pose_;
}

void BalancePlayer::playerType(Pose movement) {
  rider_->play(static_cast<int>(movement));
  frameEvent_.reset();
}

void BalancePlayer::onFrameEvent(std::string_view name) {
  if (name == "leftOver") frameEvent_ = Pose::OverLeft;
  if (name == "rightOver") frameEvent_ = Pose::OverRight;
}

void BalancePlayer::fall(std::function<void()> done) {
  setRotation(0);  // the clips start from the losing tilt
  for (Node* trail : trails_) trail->setVisible(false);
  layout_->play(tilt_.angle > 180 ? kFallLeftClip : kFallRightClip, std::move(done));
}

}  // namespace mv::airship
