/*
 * Sends the guide up the path in bursts. keepAheadOf compares its height with the runner's; when
 * the two are close, warn shows a sign whose sequence grants a supply of hops. A hop moves the
 * guide to guideNext_ and ends in land, which picks the following box and sets guideReady_, so
 * that keepAheadOf can start another.
 */
#include "games/action/winding_path/Guide.h"

#include "shell/play/Kit.h"

namespace mv::winding_path {
namespace {

constexpr int kStartBox = 9;
constexpr float kTooNear = 360;  // px above the runner
constexpr int kHopsPerDash = 40;
constexpr float kHopTime = 0.13f;
constexpr int kBoxesBeforeItems = 20;
constexpr int kThrowOdds = 28;  // of so many hops, one drops a watermelon and two a star
constexpr int kSignZ = 20900;

enum Movement { kDash, kWait };

}  // namespace

Guide::Guide(Path& path)
    : Figure("ziga_heiyiren", kWait, {19, 8}), path_(path), guideNext_(path.boxes()[kStartBox + 1]) {
  setPosition(path.boxes()[kStartBox]->middle());
}

void Guide::keepAheadOf(Vec2 runner) {
  // In mid-hop this falls through to the distance test, so a runner who is close can bring a new
  // warning during a dash, and that sets the count back to 40.
  if (guideHops_ > 0 && guideReady_) return hop();
  if (warningArmed_ && y() - path_.worldToLocal(runner).y <= kTooNear) warn();
}

void Guide::warn() {
  warningArmed_ = false;
  sounds().playEffect("music/ZigRush/Rolling_warning.mp3");
  Sprite* sign = path_.addChildAt(make<Sprite>("image/universal/universal_Tanhao.png"),
                                  position() + Vec2(0, 70), kSignZ);
  sign->setScale(0.1f);
  // Comes about 0.3 s after the warning: 0.055 + 0.025 + 0.02 + 0.2.
  const Action takeOff = call([this] {
    warningArmed_ = true;
    guideHops_ = kHopsPerDash;
  });
  sign->run(sequence(scaleTo(0.055f, 1.4f), scaleTo(0.025f, 0.7f), scaleTo(0.02f, 1), delay(0.2f), takeOff,
                     removeSelf()));
}

void Guide::hop() {
  guideReady_ = false;
  --guideHops_;
  play(kDash);
  face(guideNext_->turn() == Turn::UpRight);
  run(sequence(moveTo(kHopTime, guideNext_->middle()), call([this] { land(); })));
}

// At the end of the path it hops in place until there is more.
void Guide::land() {
  Box& guideBox = *guideNext_;
  if (Box* next = path_.after(guideBox)) guideNext_ = next;
  if (path_.boxesMade() > kBoxesBeforeItems) maybeThrowOnto(guideBox);
  if (guideHops_ == 0) play(kWait);
  guideReady_ = true;
}

void Guide::maybeThrowOnto(Box& box) {
  const int draw = randomInt(1, kThrowOdds);
  // With one hop or none left nothing is thrown, so the last two landings of a dash leave their
  // boxes bare.
  if (draw <= 3 && guideHops_ > 1) path_.throwItem(draw == 1 ? ItemKind::Watermelon : ItemKind::Star, box);
}

}  // namespace mv::winding_path
