/*
 * Runs the round on two repeating timers and the frame update. The wave timer raises moles from
 * the start, while the one-second clock waits for the first hit. Each frame shortens the moles'
 * stays and sends the expired ones down, and touches strike those not yet sinking. `timeLeft_`
 * ties these together: ticks, clocks and bombs change it, and the waves draw their size, kinds and
 * stays from it. At zero the timers stop, and the run is either revived or finished.
 */
#include "games/board/moles/StrikeMouseGame.h"

#include "core/bridge/BridgeAd.h"
#include "shell/play/Kit.h"
#include "shell/play/Plants.h"

namespace mv::moles {
namespace {

using enum Mouse::E_MouseType;
using enum Mouse::E_MouseState;

constexpr float kRowPitch = 213;
constexpr float kFeetBelowRim = 50;
constexpr float kHitRadius = 80;
constexpr Vec2 kPopUpLift{0, 130};
constexpr Vec2 kWatermelonLift{0, 100};

constexpr float kWaveInterval = 1.5f;  // s
constexpr float kClosingDelay = 0.3f;  // s after a mole has begun to sink
constexpr int kOneShieldIn = 6;
constexpr int kShieldedPoints = 4;
constexpr int kHitSounds = 4;

constexpr int kStartSeconds = 60;
constexpr int kSecondsAtStake = 5;  // with a clock or a bomb
constexpr int kMostSeconds = 59;
constexpr int kContinueSeconds = 20;

enum Z { kNearestHoleZ = 9, kZPerRow = 4, kPopUpZ = 10, kFloorZ = 11, kBurstZ = 12, kWindowZ = 1000 };

constexpr char kTapAnimation[] = "dadishu_dianji";
constexpr std::array kRowColours{"huang", "lv", "lan"};

struct Look {
  const char* animation;
  Color burst;
};

// By type.
constexpr std::array<Look, 4> kLooks{{{"dadishu_zhujue", {243, 40, 0}},
                                      {"dadishu_naozhong", {255, 147, 16}},
                                      {"dadishu_zhadan", {159, 147, 255}},
                                      {"dadishu_xigua", {125, 203, 24}}}};

// Types count from 1 and the table from 0, so kLooks must keep the order of E_MouseType: Bomb is 3
// and takes entry 2.
const Look& lookOf(Mouse::E_MouseType type) { return kLooks[static_cast<int>(type) - 1]; }

std::string fileOf(const char* animation) {
  return format("image/Whack/%s/%s.ExportJson", animation, animation);
}

Mouse* createMouse(Mouse::E_MouseType type) {
  Mouse* mouse = Mouse::create(lookOf(type).animation);
  mouse->setMouseType(type);
  return mouse;
}

}  // namespace

Scene* StrikeMouseGame::createScene() {
  BridgeAd::openMultipleTouch();
  return Scene::holding(make<StrikeMouseGame>());
}

StrikeMouseGame::StrikeMouseGame() : GameLayer({.offerZ = kWindowZ}) {
  // `timeLeft_` and `clockStarted_` have no initial values of their own, so this comes before
  // anything that reads them.
  infoData();
  loadEffect();
  CoinLayer& scoreBar = addScoreBar({.clock = true});
  scoreBar.refreshCoin();
  scoreBar.refreshTime("1:00");
  addChild(CloudLayer::create());
  infoBg();
  listenToAllTouches({.began = [this](std::span<const Touch> touches) { onTouchesBegan(touches); }});
  startWaves();
}

void StrikeMouseGame::infoData() {
  moles_ = {};
  waves_ = {};
  timeLeft_ = kStartSeconds;
  clockStarted_ = false;
}

void StrikeMouseGame::loadEffect() {
  for (const Look& look : kLooks) useSkeleton(fileOf(look.animation));
  for (const char* name : {Mouse::kShieldAnimation, Mouse::kBurstAnimation, kTapAnimation}) {
    useSkeleton(fileOf(name));
  }
  useSkeleton("image/FishFist/dayu_zhadan.ExportJson");
}

void StrikeMouseGame::infoBg() {
  Sprite* floor = addChildAt(makeFloor(), {0, byScreen(70, 192, 152)}, kFloorZ);
  if (currentTheme().grass) addPlants(*floor, floor->height());
  addHoles(floor->y());
}

void StrikeMouseGame::addHoles(float floorY) {
  const float columnPitch = byScreen(206, 206, 240);
  for (int hole = 0; hole < kHoles; ++hole) {
    const int row = hole / kSide;
    const std::string name = themed("image/Whack/theme_%s/dadishu_zhuzi_") + kRowColours[row];
    const Vec2 foot{windowWidth() / 2 + (hole % kSide - 1) * columnPitch, floorY - 100 + row * kRowPitch};
    // Rows are 4 apart in z, so that a nearer one covers those behind it: backs at 9, 5 and 1,
    // fronts one higher, and a bubble two higher.
    const int z = kNearestHoleZ - row * kZPerRow;
    backParts_[hole] = addChildAt(Hole::create(name + "1"), foot, z);
    frontParts_[hole] = addChildAt(Hole::create(name + "2"), foot, z + 1);
  }
}

void StrikeMouseGame::setHoleClosed(int hole, bool closed) {
  backParts_[hole]->setHoleTexture(closed);
  frontParts_[hole]->setHoleTexture(closed);
}

void StrikeMouseGame::startWaves() {
  every(kWaveInterval, "wave", [this] { mouseTurnUp(); });
  startUpdates();
}

void StrikeMouseGame::mouseTurnUp() {
  // This counts tries, not moles: a try that falls on an occupied hole is lost, even if the hole
  // was filled earlier in the same wave.
  for (int tries = Waves::drawTries(timeLeft_); tries > 0; --tries) {
    const int hole = randomInt(0, kHoles - 1);
    const bool occupied = moles_.first([hole](const Mouse& mouse) { return mouse.getMousePos() == hole; });
    if (!occupied) raiseMouse(hole);
  }
}

void StrikeMouseGame::raiseMouse(int hole) {
  setHoleClosed(hole, false);
  const Hole& back = *backParts_[hole];
  const Mouse::E_MouseType type = waves_.getNextMouseType(timeLeft_);
  Mouse* mouse = createMouse(type);
  // The mole shares the z of the back part, one below the front part, which therefore covers its
  // feet.
  moles_.add(addChildAt(mouse, back.position() + Vec2(0, back.height() - kFeetBelowRim), back.z()));
  mouse->setMousePos(hole);
  mouse->setShowTime(Waves::drawShowTime(type, timeLeft_));
  mouse->setMouseAction(ComingUp);
  if (type == Plain && randomInt(1, kOneShieldIn) == 1) mouse->createShield();
}

void StrikeMouseGame::update(float dt) {
  for (Mouse* mouse : moles_.all()) {
    mouse->updateData(dt);
    // The time also runs down during the rise, but a mole sinks only from Up, so it finishes
    // coming up first. The same test keeps a sinking one from being sent down again.
    if (mouse->getShowTime() > 0 || mouse->state() != Up) continue;
    mouse->setMouseAction(GoingDown);
    // The hole index is copied, because the mole may be gone when the delay ends.
    run(sequence(delay(kClosingDelay),
                 call([this, hole = mouse->getMousePos()] { setHoleClosed(hole, true); })));
  }
}

void StrikeMouseGame::onTouchesBegan(std::span<const Touch> touches) {
  for (const Touch& touch : touches) {
    startPlay();
    addChildAt(effects().playOnce(kTapAnimation), touch.position, kPopUpZ);
    Mouse* mouse = mouseAt(touch.position);
    if (!mouse) continue;
    // A blow on a shield starts the clock too; a miss does not.
    if (!clockStarted_) startClock();
    if (mouse->shielded()) {
      // The fingers that came down with this one are spent too: a shield takes a blow of its own.
      sounds().playEffect("music/Whack/Whack_Shield.mp3");
      return mouse->deleteShield();
    }
    strike(*mouse);
  }
}

Mouse* StrikeMouseGame::mouseAt(Vec2 point) const {
  return moles_.first([point](const Mouse& mouse) {
    return mouse.state() != GoingDown && mouse.centre().distanceTo(point) < kHitRadius;
  });
}

void StrikeMouseGame::strike(Mouse& mouse) {
  switch (mouse.getMouseType()) {
    case Plain: scoreMole(mouse); break;
    case Clock: gainTime(mouse); break;
    case Bomb: explode(mouse); break;
    case Watermelon: collectWatermelon(mouse.position() + kWatermelonLift); break;
  }
  // Removal comes last: the handlers above and this line still read the mole's position and hole,
  // and it may not exist afterwards.
  setHoleClosed(mouse.getMousePos(), true);
  mouse.removeFromParent();
}

void StrikeMouseGame::scoreMole(const Mouse& mouse) {
  // The bubble has burst by now, so shielded() would be false here; only the name still tells.
  const int points = mouse.cameShielded() ? kShieldedPoints : 1;
  sounds().playOneOf("music/Whack/Whack_hit0%d.mp3", kHitSounds);
  addScore(points);
  showScorePopUp(*this, mouse.position() + kPopUpLift, points, E_JiFen_Color::Theme2, kPopUpZ);
  setEffect(Plain, mouse.centre());
}

void StrikeMouseGame::gainTime(const Mouse& clock) {
  sounds().playEffect("music/Whack/Whack_clock.mp3");
  // A clock hit at 38 s gives 43; the cap keeps the total below a full minute.
  timeLeft_ = std::min(timeLeft_ + kSecondsAtStake, kMostSeconds);
  coinLayer().addTime(clock.worldPosition() + kPopUpLift);
  setEffect(Clock, clock.centre());
}

void StrikeMouseGame::explode(const Mouse& bomb) {
  sounds().playEffect("music/DefendEarth/Earth_bomb.mp3");
  // With 3 s left a bomb leaves 1, not -2, so the run ends at a tick in refreshTime and not in the
  // middle of a touch.
  timeLeft_ = std::max(timeLeft_ - kSecondsAtStake, 1);
  coinLayer().cutTime(bomb.worldPosition() + kPopUpLift);
  addChildAt(effects().playOnce("dayu_zhadan"), bomb.centre(), kBurstZ);
  shakeLayer(*this, 0.1f, {20, 20});
}

void StrikeMouseGame::setEffect(Mouse::E_MouseType type, Vec2 point) {
  addChildAt(effects().playOnce(Mouse::kBurstAnimation), point, kBurstZ)->setColor(lookOf(type).burst);
}

void StrikeMouseGame::startClock() {
  clockStarted_ = true;
  every(1, "clock", [this] { refreshTime(); });
}

void StrikeMouseGame::refreshTime() {
  coinLayer().refreshTimeLab(--timeLeft_, true);
  if (timeLeft_ <= 0) gameOver();
}

void StrikeMouseGame::gameOver() {
  // Otherwise the clock would tick on below zero and call gameOver again behind the banner.
  stopAllTimers();
  showBanner(TextId::TimeUp, E_SoundType::Error, kWindowZ,
             [this] { continueOrFinish([this] { revive(); }, [this] { overCallfun(); }); });
}

void StrikeMouseGame::revive() {
  timeLeft_ = kContinueSeconds;
  // This takes a second off at once, so the display resumes at 19. `clockStarted_` is still true,
  // so a later hit adds no second clock.
  refreshTime();
  startClock();
  startWaves();
}

}  // namespace mv::moles
