/*
 * Runs the rounds: a press pays out the rope, a release swings the figure, and a landing starts a
 * pause, after which a new platform is made and the view moves on. gameState_ decides what a step
 * or a touch may do, so a press counts only in Ready or Waiting and a release only in Roping.
 * platforms_ holds the ground from left to right, ending in the current platform, and groundWidth_
 * is the sum of their widths; the next platform joins them only after it has been landed on. The
 * layer itself scrolls as the camera.
 */
#include "games/timing/rope_swing/Swing.h"

#include "engine/audio/Audio.h"
#include "games/timing/rope_swing/SPlatform.h"
#include "games/timing/rope_swing/SPlayer.h"
#include "games/timing/rope_swing/SRope.h"
#include "shell/backdrop/Vista.h"
#include "shell/play/Kit.h"

namespace mv::rope_swing {
namespace {

using Pace = SPlatform::Pace;
using PlayerState = SPlayer::PlayerState;

enum Depth { kPlayerZ = 15, kRopeZ = 20, kPopUpZ = 99 };

constexpr int kTile = 32;  // px; widths and drops are multiples of it
constexpr Vec2 kFirstEdge{200, 500};
constexpr Vec2 kFirstTarget{300, 450};
constexpr Vec2 kRise{0, 500};  // of a new platform
constexpr int kLeastGap = 100;
constexpr int kRoomBesideGap = 300;  // px of the window's width that the widest gap leaves

constexpr float kFromEdge = 20;        // px; where the figure stands, and how far it may overstep
constexpr float kRopingSpeed = 300;    // px/s
constexpr float kCameraMargin = 120;   // px kept left of the figure
constexpr float kCameraPull = 10;      // 1/s
constexpr float kLandingPause = 0.5f;  // s
constexpr float kPanRate = 3;          // 1/s
constexpr float kRevivedScreenX = 200;

constexpr Ending kEnding{.continueFrom = 5, .offerZ = 101, .state = RunState::Fail, .onScene = true};

float cubicInOut(float progress) {
  const float twice = 2 * progress;
  return twice < 1 ? std::pow(twice, 3.f) / 2 : (std::pow(twice - 2, 3.f) + 2) / 2;
}

}  // namespace

Scene* Swing::createScene() {
  Swing* game = create();
  Scene* scene = Scene::holding(game, 1);
  game->AfterCreate(*scene);
  return scene;
}

Swing::Swing() : GameLayer(kEnding) {
  listen({.began =
              [this](const Touch&) {
                startPlay();
                StartRoping();
                return true;
              },
          .ended = [this](const Touch&) { StartSwinging(); }});
  fillBags();
  useSkeleton("image/SwingHero/swing_dh.ExportJson");
  rope_ = addChild(make<SRope>(), kRopeZ);
  player_ = addChild(make<SPlayer>(*this), kPlayerZ);
  StartNewGame();
  startUpdates();
}

void Swing::AfterCreate(Scene& scene) {
  Vista::addWithSky(scene)->follow(*this);
  CoinLayer& bar = addScoreBar();
  // The layer scrolls, so the bar moves over to the scene, where it stays still.
  bar.detach();
  scene.addChild(&bar, bar.z());
}

void Swing::fillBags() {
  for (const auto& [tiles, count] : {std::pair{1, 3}, {2, 7}, {3, 3}, {4, 2}, {5, 1}, {6, 1}})
    widthBag_.Add(tiles, count);
  for (const auto& [tiles, count] : {std::pair{1, 3}, {2, 2}, {3, 1}}) dropBag_.Add(tiles, count);
  melonBag_.Add(0, 9);
  melonBag_.Add(1, 1);
}

void Swing::StartNewGame() {
  // Rounded down to whole tiles: a window 1000 px wide gives 992. The ground then runs from -800
  // to 192, and the figure stands at 172.
  groundWidth_ = config_.iGameWidth / kTile * kTile;
  currentPlatform_ = addChild(make<SPlatform>(kFirstEdge - Vec2(config_.iGameWidth, 0), groundWidth_));
  currentPlatform_->RemoveDoubleIcon();
  platforms_.push_back(currentPlatform_);

  nextPlatform_ = addChild(make<SPlatform>(kFirstTarget - kRise, 3 * kTile, currentPlatform_));
  nextPlatform_->Move(kFirstTarget, Pace::Rise);
  player_->setPosition(standingPlace());
}

Vec2 Swing::standingPlace() const { return {currentPlatform_->right() - kFromEdge, currentPlatform_->top()}; }

void Swing::StartRoping() {
  if (gameState_ != SwingState::Ready && gameState_ != SwingState::Waiting) return;
  gameState_ = SwingState::Roping;
  rope_->SetVisible(true);
  rope_->StartRoping(*player_, *currentPlatform_);
  player_->StartRoping();
  ropingCameraX_ = x();
}

void Swing::StartSwinging() {
  if (gameState_ != SwingState::Roping) return;
  rope_->StartSwing();
  player_->StartSwing();
  gameState_ = SwingState::Swinging;
  swingCameraX_ = x();
}

void Swing::update(float dt) {
  // The next platform is not in platforms_ yet. Platforms move before the rope, which hangs from a
  // platform's corner, and the rope before the player, who hangs from its end.
  nextPlatform_->Update(dt, *player_);
  for (auto platform = platforms_.rbegin(); platform != platforms_.rend(); ++platform)
    (*platform)->Update(dt, *player_);
  if (gameState_ == SwingState::Roping && !payOutRope(dt)) return;

  rope_->onupdate(dt);
  player_->setRopeEnd(rope_->end());
  player_->onupdate(dt);

  if (gameState_ == SwingState::Swinging) followSwing();
  if (gameState_ == SwingState::Landed) {
    landingTimer_ += dt;
    if (landingTimer_ > kLandingPause) StartPrepPlatforms();
  }
  if (gameState_ == SwingState::Panning) pan(dt);
}

// False once the figure has walked off the back of the ground.
bool Swing::payOutRope(float dt) {
  player_->shift({-kRopingSpeed * dt, 0});
  // The right side is the left end of the ground: if that is at -800, the figure walks off once
  // its x is below -820.
  if (player_->x() + kFromEdge < currentPlatform_->right() - groundWidth_) {
    player_->WalkOff();
    OnGameOver();
    rope_->StartSwing();
    return false;
  }
  rope_->setEnd(player_->GetHandPos());
  // How far the figure is left of 120 px on the screen. The step grows with it: a lag of 20 px at
  // 0.016 s gives 3.2 px.
  const float lag = kCameraMargin - x() - player_->x();
  if (lag > 0) setX(SwingGameConfig::Merge(x(), x() + lag, kCameraPull * dt * lag));
  return true;
}

void Swing::followSwing() {
  player_->CheckPlatFormCollisions(*currentPlatform_, *nextPlatform_);
  if (player_->state() == PlayerState::Crashed) OnGameOver();
  if (player_->state() == PlayerState::Landed) land();
  // swingTime() gains 1.25 a second, so the view takes 0.8 s to return to where it was before the
  // rope was paid out.
  if (player_->swingTime() <= 1)
    setX(std::lerp(swingCameraX_, ropingCameraX_, cubicInOut(player_->swingTime())));
}

void Swing::land() {
  gameState_ = SwingState::Landed;
  landingTimer_ = 0;
  rope_->Romove(1);
  // Must be asked before RemoveDoubleIcon(), since without the mark no landing counts double.
  if (nextPlatform_->IsGetDouble(player_->x())) {
    sounds().playEffect("music/Stick_perfect.mp3");
    AddPoint(2);
    nextPlatform_->BlinkDoubleIcon();
    showScorePopUp(*this, player_->position() + Vec2(0, 100), 2, E_JiFen_Color::Theme2, kPopUpZ);
  } else {
    AddPoint(1);
    nextPlatform_->RemoveDoubleIcon();
    sounds().playEffect("music/Stick_score.mp3");
  }
  nextPlatform_->RemoveDiamond();
}

void Swing::pan(float dt) {
  panProgress_ += kPanRate * dt;
  if (panProgress_ <= 1) setPosition(lerp(panStart_, panTarget_, panProgress_));
  // Both the pan and the figure's walk must have ended before the next press is taken.
  if (panProgress_ >= 1 && player_->state() != PlayerState::Shifting) gameState_ = SwingState::Waiting;
}

void Swing::StartPrepPlatforms() {
  // Comes first, since standingPlace() and AddNewPlatform() work from the current platform.
  currentPlatform_ = nextPlatform_;
  currentPlatform_->RemoveDoubleIcon();
  player_->setY(currentPlatform_->top());
  player_->Shift(standingPlace().x);
  AddNewPlatform();

  const Vec2 midGap{(currentPlatform_->right() + nextPlatform_->x()) / 2, currentPlatform_->top()};
  panStart_ = position();
  // Brings the middle of the gap to the middle of the window. The new platform rises straight up,
  // so its x is already final.
  panTarget_ = Vec2(config_.iGameHalfWidth, config_.iGameHalfHeight) - midGap;
  panProgress_ = 0;
  gameState_ = SwingState::Panning;
}

void Swing::AddNewPlatform() {
  joinGround(*currentPlatform_);

  const int width = kTile * widthBag_.Next();
  const int gap = randomInt(kLeastGap, config_.iGameWidth - kRoomBesideGap);
  const Vec2 corner{currentPlatform_->right() + gap, currentPlatform_->top() - kTile * dropBag_.Next()};
  nextPlatform_ = addChild(make<SPlatform>(corner - kRise, width, currentPlatform_));
  if (melonBag_.Next() == 1) nextPlatform_->AddDiamond(corner);
  nextPlatform_->Move(corner, Pace::Rise);

  trimGround();
}

// The old ground slides up against the platform, level with it.
void Swing::joinGround(SPlatform& reached) {
  platforms_.back()->HideRightInset();
  reached.HideLeftInset();
  platforms_.push_back(&reached);
  groundWidth_ += reached.width();

  // With 992 px of ground and a reached platform 96 px wide at x 300, the row starts at 396 - 1088
  // = -692. The old ground then ends at 300, and the reached platform is sent to where it already
  // stands.
  float edge = reached.right() - groundWidth_;
  for (SPlatform* platform : platforms_) {
    platform->Move({edge, reached.top()}, Pace::Slide);
    edge += platform->width();
  }
}

void Swing::trimGround() {
  SPlatform* oldest = platforms_.front();
  // The oldest goes only if what remains is wider than the window. A lone platform would leave 0,
  // so the current one is never dropped.
  if (groundWidth_ - oldest->width() <= config_.iGameWidth) return;
  groundWidth_ -= oldest->width();
  // Taken out of the list first, or update() would go on using a removed platform.
  platforms_.erase(platforms_.begin());
  oldest->removeWithMelon();
}

void Swing::AddOneWatermelon(const Node& melon) {
  collectWatermelon(melon.worldPosition());
  sounds().playEffect("music/Cactus_score.mp3");
}

void Swing::OnGameOver() {
  gameState_ = SwingState::Over;
  after(1, "GameOverDone", [this] { GameOverDone(); });
}

void Swing::GameOverDone(float) {
  continueOrFinish([this] { Goon(); }, [this] { overCallfun(); });
}

void Swing::Goon() {
  if (gameState_ != SwingState::Over) return;
  gameState_ = SwingState::Ready;
  // The state is read before Reset() sets it to Idle. After walking off, the view jumps so that
  // the standing place is at 200 px on the screen.
  if (player_->state() == PlayerState::WalkedOff) setX(kRevivedScreenX - standingPlace().x);
  player_->Reset(standingPlace());
  rope_->SetVisible(false);
  showRevival(*player_);
}

void Swing::preLoadSoundEffects() {
  for (const char* name : {"Cactus_score", "Floors_touchdown_01", "Rope_Pull", "Stick_die", "Stick_perfect",
                           "Stick_score", "Throw_Run01", "Throw_shoot"})
    audio().preloadEffect(format("music/%s.mp3", name));
}

void Swing::ReStartTouchEvent() { stage().showScene(createScene()); }

}  // namespace mv::rope_swing
