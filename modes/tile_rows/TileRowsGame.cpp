/*
 * Carries a run from tap to tap and through its end. A mode settles a touch with take or wrongTap.
 * The first removes the block, shows the burst and calls Moved, which scores and may start the
 * updates. The second halts touches and updates, blinks the marker and, after a wait, reaches Win,
 * which offers a continue or shows the result. After a continue, recoveryGame sets the hint and a
 * pending flag, and the next touch sets the rows going again.
 */
#include "modes/tile_rows/TileRowsGame.h"

#include "core/data/GameDataManager.h"
#include "engine/nodes/ColorLayer.h"
#include "shell/play/Kit.h"

namespace mv::tile_rows {
namespace {

enum Depth { kBackdropZ = -1, kMarkerZ = 1, kLaneLineZ = 6, kGroundZ = 7, kTileZ = 8, kHintZ = 10 };
constexpr int kBurstZ = 1;  // within a tile
constexpr int kHintTag = 22;
constexpr int kContinueFromScore = 50;

constexpr float kLaneLineInWindowHeights = 14;
constexpr Color kMarkerColor{229, 50, 50};
constexpr Color kMelonGlowColor{255, 22, 0};
constexpr Vec2 kBalanceFromCorner{-30, -30};

constexpr float kMelonFlightSeconds = 0.5f;
constexpr float kWrongTapSeconds = 1.6f;
constexpr float kContinueBlinkSeconds = 0.5f;

float drawSecondsToVoice() { return randomReal(2, 4); }

// A touch on a lane line belongs to the lane on its left.
float laneXAt(float x) { return std::clamp(std::ceil(x / laneWidth()) - 1, 0.f, kLanes - 1.f) * laneWidth(); }

}  // namespace

TileRowsGame::TileRowsGame(const BoardStyle& style)
    : GameLayer({.continueFrom = kContinueFromScore, .offerZ = 200}), style_(style) {
  useSkeleton("image/universal/universal_xigua_da.ExportJson");
  listen({.began =
              [this](const Touch& touch) {
                // The exchange clears the flag, so just one touch after a continue restarts the
                // updates. It does so before the mode judges the touch, and wrongTap can then
                // still halt them.
                if (std::exchange(resumePending_, false)) setGoing();
                onTouchBegan(worldToLocal(touch.position));
                return true;
              },
          .moved = [this](const Touch&) { onTouchMoved(); },
          .ended = [this](const Touch&) { onTouchEnded(); }});
}

void TileRowsGame::addSky() { addChild(CloudLayer::create(), kBackdropZ); }

void TileRowsGame::startVoice() { secondsToVoice_ = drawSecondsToVoice(); }

void TileRowsGame::CreateTiles() {
  const Size lineSize{1, kLaneLineInWindowHeights * windowHeight()};
  for (int lane = 1; lane < kLanes; ++lane) {
    addChildAt(make<ColorLayer>(kWhite, 255, lineSize), {lane * laneWidth(), 0}, kLaneLineZ);
  }

  for (int row = 1; row <= kFirstTiles; ++row) addTile(row * rowHeight(), Tile::Kind::Plain);
  // Tiles were added from the bottom up, so the front one is the lowest. The ground has to be
  // added after this, or the hint would land on it if it came first.
  showHint(*rows().front(), true);
  rows_.add(addChild(make<Tile>(), kGroundZ))->fillWithGround();

  marker_ = make<ColorLayer>(kMarkerColor, 255, Size(laneWidth(), rowHeight()));
  addChildAt(marker_, {0, rowHeight()}, kMarkerZ)->setVisible(false);
}

void TileRowsGame::addTile(float y, Tile::Kind kind) {
  refill(*rows_.add(addChildAt(make<Tile>(), {randomLaneX(), y}, kTileZ)), kind);
}

void TileRowsGame::showHint(const Tile& tile, bool pulses) {
  Sprite* hint = addChild(make<Sprite>("image/ModeArcade/Marblevane_Kaishi.png"), kHintZ, kHintTag);
  hint->setPosition({tile.centre().x, tile.y() + windowHeight() / 7});
  const Action swell = scaleBy(0.6f, 1.08f);
  if (pulses) hint->run(forever(sequence(swell, swell.reversed())));
}

void TileRowsGame::setGoing() {
  startUpdates();
  removeChild(kHintTag);
}

void TileRowsGame::take(Tile& tile, Tile& touched) {
  tile.removeBlock();
  // Removing the block leaves the kind unchanged, so it can still be asked for here.
  if (tile.kind() == Tile::Kind::Melon) {
    burstMelon(touched);
    flyMelon(tile.centre());
  } else {
    shatter(touched);
  }
  Moved();
}

void TileRowsGame::Moved() {
  addScore(1);
  if (startPlay()) setGoing();
}

void TileRowsGame::burstMelon(Tile& touched) {
  const Vec2 middle = touched.size().centre();
  touched.addChildAt(effects().playOnce("universal_xigua_da"), middle, kBurstZ);
  touched.addChildAt(effects().eatCoinEffect(), middle, kBurstZ)->setColor(kMelonGlowColor);
  showScorePopUp(touched, middle, 1, E_JiFen_Color::Red, style_.popUpZ);
  sounds().universalEatCoin();
  sounds().playOneOf("music/ModeArcade/Eat_02_00%d.mp3", 2);
}

void TileRowsGame::flyMelon(Vec2 from) {
  const Vec2 balance = Vec2(windowWidth(), windowHeight()) + kBalanceFromCorner;
  // The balance grows when the melon arrives, 0.5 s after the tap, and the display is refreshed
  // after the count so that it shows the new one.
  const Action credit = call([this] {
    gameData().addWatermelons(1);
    coinLayer().refreshCoin();
  });
  addChildAt(make<Sprite>(style_.flyingMelon), from, style_.flyingMelonZ)
      ->run(sequence(together(moveTo(kMelonFlightSeconds, balance), fadeOut(kMelonFlightSeconds)), credit,
                     removeSelf()));
}

void TileRowsGame::shatter(Tile& touched) {
  for (const char* part : {"", "2", "3", "4"}) {
    const std::string file = format("image/ModeArcade/marblevane_lie%s.plist", part);
    addParticles(touched, file, touched.size().centre(), kBurstZ);
  }
  sounds().playOneOf(style_.plainSounds, style_.plainSoundCount);
}

void TileRowsGame::advanceVoice(float dt) {
  secondsToVoice_ -= dt;
  // The wait is counted down in seconds: with 0.01 left, a step of 0.016 plays a voice and draws a
  // new wait, and the small overshoot is dropped.
  if (secondsToVoice_ > 0) return;
  secondsToVoice_ = drawSecondsToVoice();
  sounds().playOneOf("music/ArcadeVoice0%d.mp3", 3);
}

void TileRowsGame::haltPlay() {
  setHearsTouches(false);
  stopUpdates();
}

void TileRowsGame::wrongTap(float touchX, std::optional<float> rowY) {
  haltPlay();
  sounds().failUhOh();
  // With lanes 100 wide, a touch at 100 marks the lane at 0 and one at 101 the lane at 100.
  // Without a row the marker keeps its last height, at first one row up.
  marker_->setPosition({laneXAt(touchX), rowY.value_or(marker_->y())});
  marker_->setVisible(true);
  marker_->run(blink(1.5f, 5));
  // This outlasts the marker's 1.5 s blink and a melon's 0.5 s flight, both of which Win would
  // otherwise cut short.
  winAfter(kWrongTapSeconds);
}

void TileRowsGame::winAfter(float seconds) {
  after(seconds, "Win", [this] { Win(); });
}

void TileRowsGame::Win() {
  // Freezes whatever the layer's direct children are doing before the offer or the result comes
  // up.
  for (Node* node : children()) node->stopAllActions();
  continueOrFinish([this] { recoveryGame(); }, [this] { gameOver(); });
}

void TileRowsGame::gameOver() { showResult(); }

void TileRowsGame::recoveryGame() {
  marker_->setVisible(false);
  // The updates stay stopped here, so the rows wait until the player touches again.
  resumePending_ = true;
  if (Tile* tile = lowestHintTile()) {
    showHint(*tile, style_.hintPulsesAfterContinue);
    tile->run(blink(kContinueBlinkSeconds, 3));
  }
  // Touches are let in only once the hinted tile has finished its 0.5 s blink, even if no tile
  // could carry a hint.
  after(kContinueBlinkSeconds, "hearTouches", [this] { setHearsTouches(true); });
}

Tile* TileRowsGame::lowestHintTile() const {
  Tile* lowest = nullptr;
  for (Tile* tile : rows()) {
    // By default this passes over the ground and tapped tiles, which have no block. Of two tiles
    // at the same height the later one wins, and with none left the result is null.
    if (canCarryHint(*tile) && (!lowest || tile->y() <= lowest->y())) lowest = tile;
  }
  return lowest;
}

}  // namespace mv::tile_rows
