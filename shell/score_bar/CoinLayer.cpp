/*
 * Builds the score bar at the top of a game and passes on what the game reports: score, pick-ups,
 * time and lives. Calls with a world position convert it to the bar's own coordinates first.
 * Pausing holds the game, the simulation and the scene's actions, and resuming releases the same
 * three.
 */
#include "shell/score_bar/CoinLayer.h"

#include "core/audio/MusicManager.h"
#include "core/data/GameDataManager.h"
#include "core/effects/EffectManager.h"
#include "engine/action/Actions.h"
#include "engine/nodes/ColorLayer.h"
#include "engine/nodes/Sprite.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "shell/backdrop/SnowLayer.h"
#include "shell/play/CurrentGame.h"
#include "shell/play/LayerPause.h"
#include "shell/score_bar/BarSpace.h"
#include "shell/score_bar/Lives.h"
#include "shell/score_bar/OpeningTransition.h"
#include "shell/score_bar/PausableGame.h"
#include "shell/score_bar/TimeBar.h"

namespace mv {
namespace {

enum Depth { kSnowZ = -1, kSparkleZ = 20, kPauseWindowZ = 1000, kFlashZ = 1001 };

constexpr const char* kBoardName = "scoreBg";
constexpr float kBoardPadding = 10;  // px on either side of the score
constexpr Vec2 kLivesPosition{0, -95};
constexpr Vec2 kFlashOverhang{100, 100};  // the game may be shaking meanwhile

}  // namespace

CoinLayer* CoinLayer::addTo(Node& game, const ScoreBarOptions& options) {
  // The points in `bar_space` are right only while the bar sits here, at the window's top centre.
  return game.addChildAt(create(options.clock, options.tapHint), {windowWidth() / 2, windowHeight()},
                         options.z);
}

CoinLayer* CoinLayer::create(bool showTime, bool showTapHint) {
  return make<CoinLayer>(showTime, showTapHint);
}

CoinLayer::CoinLayer(bool showTime, bool showTapHint) { initCoin(showTime, showTapHint); }

void CoinLayer::initCoin(bool showTime, bool showTapHint) {
  // Needs the icon among the children already; `balance_` adds its own while it is constructed,
  // ahead of this body.
  setSize(child(kWatermelonIconTag)->size());
  addChildAt(SnowLayer::createIfSnowing(), bar_space::lowerLeft(), kSnowZ);
  // Comes before the clock, because boardBottom() finds the board by its name.
  addScoreBoard();
  if (showTime) clock_.hangFrom(*this, boardBottom());
  addPauseButton();
  if (showTapHint) help_.addTapHint();
  gameData().needShowHelp() ? showHelp() : addHelpButton();
  playTransitionArmature(*this);
  every(1, "balance", [this] { refreshCoin(); });
}

void CoinLayer::addScoreBoard() {
  Sprite* board =
      addChildAt(make<Sprite>("image/universal/universal_Scoreboard.png"), {0, bar_space::kTopRowY});
  board->setAnchor({0.5f, 1});
  board->setName(kBoardName);
  score_ = addChildAt(make<Label>("0", 48), board->box().centre());
  // A board 200 px wide leaves the score 200 - 2 * 10 = 180 px.
  score_->shrinkToFit(board->width() - 2 * kBoardPadding);
}

float CoinLayer::boardBottom() const { return child(kBoardName)->box().bottom(); }

void CoinLayer::refreshScore(int score) {
  score_->setText(scoreText(score));
  score_->run(bounce());
  chase_.refreshChase(score);
}

void CoinLayer::watermelon(Vec2 worldPosition, int count) {
  const Vec2 position = worldToLocal(worldPosition);
  balance_.collect(position, count);
  showScorePopUp(*this, position, count, E_JiFen_Color::Red);
}

// Shows the points without adding them to the score.
void CoinLayer::collisionStar(Vec2 worldPosition) {
  sounds().universalStarScore();
  const Vec2 position = worldToLocal(worldPosition);
  showScorePopUp(*this, position, kStarPoints, E_JiFen_Color::Theme1);
  addChildAt(effects().playOnce("universal_jifen"), position, kSparkleZ);
}

// Like cutTime(), this shows a picture and leaves the clock alone.
void CoinLayer::addTime(Vec2 worldPosition) {
  addChildAt(make<Sprite>("image/Whack/RuvarOZav_5s1.png"), worldToLocal(worldPosition))->run(popUpAction());
}

void CoinLayer::cutTime(Vec2 worldPosition) {
  addChildAt(make<Sprite>("image/Whack/RuvarOZav_5s2.png"), worldToLocal(worldPosition))->run(popUpAction());
}

void CoinLayer::createTimeBar(const std::string& iconPicture) {
  timeBar_ = addChildAt(make<TimeBar>(iconPicture), {0, boardBottom()});
}

void CoinLayer::refreshTimeBar(float fraction) {
  // A game that has not created the bar can still call this, and nothing happens. The life and
  // duck dots below work the same way.
  if (timeBar_) timeBar_->setFraction(fraction);
}

void CoinLayer::addLifeDot() { lifeDots_ = addChildAt(make<LifeDots>(), kLivesPosition); }

void CoinLayer::refreshLifeDot(int livesLost) {
  if (lifeDots_) lifeDots_->setLost(livesLost);
}

void CoinLayer::addDuckDot() { duckHeads_ = addChildAt(make<DuckHeads>(), kLivesPosition); }

void CoinLayer::refreshDuckDot(int index) {
  if (duckHeads_) duckHeads_->lose(index);
}

void CoinLayer::reviveDuck() {
  if (duckHeads_) duckHeads_->revive();
}

void CoinLayer::addPauseButton() {
  Button* button = addChildAt(make<Button>("image/universal/universal_Back.png"),
                              {bar_space::left(), bar_space::kTopRowY});
  button->setAnchor({0, 1});
  button->onClick([this] { openPauseWindow(); });
}

void CoinLayer::openPauseWindow() {
  // The flash lies above the pause window, 1001 against 1000. Pausing would stop its blinking and
  // removal, and could leave white over the window.
  if (flashActive_) return;
  // Done before the window is added, since pauseActions() goes through the nodes present at that
  // moment and would otherwise pause the window as well.
  pauseGame();
  addChildAt(make<LayerPause>([this] { resumeGame(); }), bar_space::lowerLeft(), kPauseWindowZ);
}

void CoinLayer::pauseGame() {
  if (!scene()) return;
  // The cast gives null for a game that is not a `PausableGame`. Such a game is still held by the
  // simulation and the actions below.
  if (auto* game = dynamic_cast<PausableGame*>(parent())) game->pauseGame();
  scene()->holdSimulation(true);
  pauseActions(*scene());
}

void CoinLayer::resumeGame() {
  if (!scene()) return;
  if (auto* game = dynamic_cast<PausableGame*>(parent())) game->resumeGame();
  scene()->holdSimulation(false);
  resumeActions(*scene());
}

// The bar itself goes on reading the balance; what hangs from it waits like the rest.
void CoinLayer::pauseActions(Node& node) {
  if (&node != this) node.pause(PausedBy::PauseWindow);
  for (Node* child : node.children()) pauseActions(*child);
}

// Visits the bar too, though pauseActions() left it out, as well as nodes added during the pause.
void CoinLayer::resumeActions(Node& node) {
  node.resume(PausedBy::PauseWindow);
  for (Node* child : node.children()) resumeActions(*child);
}

void CoinLayer::shakeDirector() {
  // Blocks the pause button until the end of the sequence below clears it.
  flashActive_ = true;
  // For a window of 640 x 960 the layer measures 960 x 1440 and starts 100 px outside the lower
  // left corner, so it reaches 220 px past the right edge and 380 px past the top.
  addChildAt(make<ColorLayer>(kWhite, 255, windowSize() * 1.5f), bar_space::lowerLeft() - kFlashOverhang,
             kFlashZ)
      ->run(sequence(blink(0.1f, 2), call([this] { flashActive_ = false; }), removeSelf()));
}

}  // namespace mv
