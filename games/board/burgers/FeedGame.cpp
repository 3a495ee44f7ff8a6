/*
 * Runs a burger-stacking race against a draining bar. A button press goes to judgeFeed, which
 * compares it with the layer the board expects next: a match refills the bar and drops a layer on
 * the plate, a miss costs time and shows a cross. When the board has no layer left, passLv slides
 * the burger away, raises the level and asks for a new order. The flags running_, passing_ and
 * gameOver_ decide between them whether presses count and whether the bar drains. The
 * constructor's order matters: board_ must exist before it can take its first order.
 */
#include "games/board/burgers/FeedGame.h"

#include <array>

#include "engine/ui/Button.h"
#include "shell/play/Kit.h"

namespace mv::burgers {
namespace {

constexpr int kFirstOrderLayers = 6;
constexpr int kFewestLayers = 5;
constexpr int kMostLayers = 8;

// In hundredths of the bar.
constexpr float kDrainPerSecond = 20;
constexpr int kFirstRefill = 10;  // one less with each order
constexpr int kLeastRefill = 5;
constexpr float kWrongPressCost = 10;

// From the centre of one layer to that of the next, in px.
constexpr float kBunStep = 65;
constexpr float kCheeseOnBunStep = 55;
constexpr float kFillingStep = 30;
constexpr float kDropSeconds = 0.2f;

constexpr Ending kEnding{.continueFrom = 5, .offerZ = 101};

enum Z { kHeroZ = 1, kBoardZ = 2, kBurgerZ = 2, kBannerZ = 1000 };

struct Look {
  const char* animation;
  Color crumbs;
};

// By ingredient; the bun here is the bottom one.
constexpr std::array<Look, 4> kLooks{{{"Burger_mianbao1", {255, 140, 0}},
                                      {"Burger_shucai", {100, 196, 0}},
                                      {"Burger_nailao", {254, 196, 3}},
                                      {"Burger_rou", {93, 30, 0}}}};
constexpr char kTopBun[] = "Burger_mianbao2";

// Centres of the four buttons, as two columns by two rows, and one scale for all four.
struct Keypad {
  std::array<float, 2> columns;
  std::array<float, 2> rows;
  float scale;
};

constexpr Keypad kShortKeypad{{183, 455}, {64, 175}, 0.77f};
constexpr Keypad kTallKeypad{{170, 470}, {188, 345}, 1};
constexpr Keypad kTabletKeypad{{222, 545}, {156, 276}, 0.8f};

std::string fileOf(const char* animation) {
  return format("image/Feed/%s/%s.ExportJson", animation, animation);
}

}  // namespace

Scene* FeedGame::createScene() { return Scene::holding(make<FeedGame>()); }

FeedGame::FeedGame() : GameLayer(kEnding) {
  loadEffect();
  infoData();
  addChild(CloudLayer::create());
  addScoreBar().createTimeBar("image/universal/time.png");
  infoBg();
  infoBoard();
  infoButton();
  board_->infoFeeds(kFirstOrderLayers);
  // Whatever misses the buttons stops here until the run is over.
  listen({.began = [this](const Touch&) { return !gameOver_; }});
}

void FeedGame::loadEffect() {
  for (const Look& look : kLooks) useSkeleton(fileOf(look.animation));
  useSkeleton(fileOf(kTopBun));
}

// Must run before the first press or update: the header gives these fields no initial values, and
// rejectPress tests cross_ for null to decide whether to create it.
void FeedGame::infoData() {
  running_ = false;
  passing_ = false;
  plateLayers_.clear();
  bar_ = kFullBar;
  cross_ = nullptr;
  level_ = 0;
}

void FeedGame::infoBg() {
  Sprite* floor = addChildAt(makeFloor(), {0, byScreen(283, 460, 377)});
  const auto stand = [floor](const char* picture, float x) {
    floor->addChildAt(makeSprite(picture, {0.5f, 0}), {x, floor->height()});
  };
  stand("image/SpaceThing/SpaceThing_bg_2.png", randomInt(150, 200));
  stand("image/SpaceThing/SpaceThing_bg_1.png", windowWidth() - randomInt(150, 200));
  plate_ = {windowWidth() / 2 - 50, floor->y()};
}

void FeedGame::infoBoard() {
  board_ = addChildAt(make<OrderBoard>(), {50, windowHeight() / 2}, kBoardZ);
  addChildAt(effects().createPlayer(true), {board_->box().centre().x, board_->box().top() - 50}, kHeroZ);
}

void FeedGame::infoButton() {
  const Keypad keypad = byScreen(kShortKeypad, kTallKeypad, kTabletKeypad);
  for (int i = 0; i < std::ssize(kLooks); ++i) {
    Button* button = make<Button>(format("image/Feed/Feedemburger_Button_%d.png", i + 1));
    // i from 0 to 3 fills the first row left to right, then the second: Bun, Vegetables, Cheese,
    // Meat.
    addChildAt(button, {keypad.columns[i % 2], keypad.rows[i / 2]})->setScale(keypad.scale);
    button->onClick([this, button, kind = static_cast<Ingredient>(i + 1)] { judgeFeed(kind, *button); });
  }
}

void FeedGame::judgeFeed(Ingredient kind, const Node& button) {
  // While passing_ is set the board has run out of layers, and next() would read the front of an
  // empty deque.
  if (passing_ || gameOver_) return;
  // A judged press sets the bar draining, right or wrong. That also ends the standstill after a
  // revive.
  running_ = true;
  if (startPlay()) startUpdates();
  if (kind == board_->next()) {
    acceptPress(kind);
  } else {
    rejectPress(button);
  }
  if (!board_->complete()) return board_->pulseNext();

  sounds().playEffect("music/2048/2048_4096.mp3");
  passLv();
  collectWatermelon(board_->box().centre());
}

void FeedGame::acceptPress(Ingredient kind) {
  sounds().playEffect("music/1010/1010_up.mp3");
  addScore(1);
  board_->tickOffNext();
  // The first order (level_ 0) gives 10 per layer, the fourth gives 7, and the sixth and later
  // give 5.
  bar_ += std::max(kFirstRefill - level_, kLeastRefill);
  dropFeed(kind);
}

void FeedGame::rejectPress(const Node& button) {
  sounds().playEffect("music/Count_error.mp3");
  bar_ -= kWrongPressCost;
  if (!cross_) cross_ = addChild(make<Sprite>("image/Feed/Feedemburger_Button_5.png"), button.z() + 1);
  cross_->setPosition(button.position());
  cross_->setVisible(true);
  after(0.2f, "cross", [this] { cross_->setVisible(false); });
}

void FeedGame::dropFeed(Ingredient kind) {
  // Ingredients count from 1, so Meat (4) reads kLooks[3]. The table must keep the order of the
  // enum.
  const Look& look = kLooks[static_cast<int>(kind) - 1];
  // The landing callback holds this reference too, so the layer below lives until the new one has
  // hit it.
  const Ref<Feed> below = plateLayers_.empty() ? Ref<Feed>() : plateLayers_.back();
  const bool topBun = kind == Ingredient::Bun && below;

  Feed* feed = Feed::create(topBun ? kTopBun : look.animation);
  feed->play(topBun ? Feed::kSquash : Feed::kFall);
  feed->setFeedColor(look.crumbs);
  feed->setLastPos(restingPoint(kind, feed->size()));
  addChildAt(feed, feed->getLastPos() + Vec2(0, windowHeight()), kBurgerZ);
  feed->run(sequence(moveBy(kDropSeconds, {0, -windowHeight()}),
                     call([this, feed, below] { land(*feed, below); })));
  plateLayers_.emplace_back(feed);
}

// Measured from where the last layer will rest, not where it is, since it may still be falling.
// Bun, Cheese, Meat, Bun puts the centres 55, 85 and 150 px above that of the bottom bun.
Vec2 FeedGame::restingPoint(Ingredient kind, Size size) const {
  if (plateLayers_.empty()) return plate_ + Vec2(size.width / 2, size.height / 2 - 2);
  float step = kind == Ingredient::Bun ? kBunStep : kFillingStep;
  if (plateLayers_.size() == 1) step = kind == Ingredient::Cheese ? kCheeseOnBunStep : kBunStep;
  return plateLayers_.back()->getLastPos() + Vec2(0, step);
}

void FeedGame::land(Feed& feed, Feed* below) {
  sounds().FeedCorrect();
  feed.play(Feed::kLand);
  if (!below) return;
  Particles* crumbs = make<Particles>("image/Feed/burger_luoxia.plist", feed.getFeedColor());
  addChildAt(crumbs, feed.position() - Vec2(0, feed.height() / 2))->removeWhenFinished();
  below->play(Feed::kSquash);
}

void FeedGame::passLv() {
  stopUpdates();
  passing_ = true;
  ++level_;
  // The exchange empties plateLayers_ at once, so the next order starts on a bare plate. The delay
  // equals the drop time, which lets the last layer land before the burger slides out.
  for (Feed* feed : std::exchange(plateLayers_, {})) {
    feed->run(sequence(delay(kDropSeconds), moveBy(0.4f, {windowWidth(), 0}), removeSelf()));
  }
  after(0.5f, "next order", [this] {
    startUpdates();
    passing_ = false;
    board_->infoFeeds(randomInt(kFewestLayers, kMostLayers));
  });
}

void FeedGame::update(float dt) {
  if (!running_) return;
  // A full bar lasts five seconds without a refill. Presses may push bar_ past full, and the
  // surplus is cut here.
  bar_ = std::min(bar_ - kDrainPerSecond * dt, kFullBar);
  if (bar_ < 0) gameOver();
  coinLayer().refreshTimeBar(bar_ / kFullBar);
}

// Clearing running_ makes update return early, so the end is announced once although updates go
// on.
void FeedGame::gameOver() {
  gameOver_ = true;
  running_ = false;
  showBanner(TextId::TimeUp, E_SoundType::Error, kBannerZ,
             [this] { continueOrFinish([this] { revive(); }, [this] { overCallfun(); }); });
}

// The order and the half-built burger stay as they were. The time bar is redrawn here because
// update does nothing until the next press sets running_.
void FeedGame::revive() {
  bar_ = kFullBar / 2;
  gameOver_ = false;
  coinLayer().refreshTimeBar(bar_ / kFullBar);
}

}  // namespace mv::burgers
