/*
 * Drives the theme chooser by touch: pulls bring a card to the centre, and one action button then
 * buys, unlocks or applies that card's theme. Tests open the chooser in an empty scene, move card
 * by card to the theme they need, and press the button through act(). What a press did is read
 * from the saved game data, the host calls and the screen that follows.
 */
#include "core/config/DataConfig.h"
#include "core/data/GameDataManager.h"
#include "engine/ui/Button.h"
#include "shell/common/LayerMsg.h"
#include "shell/home/GameHomeScene.h"
#include "shell/selection/SelectGameLayer.h"
#include "shell/themes/ThemeMain.h"
#include "shell/themes/ThemePic.h"
#include "shell/themes/ThemeTable.h"
#include "tests/support/AppTest.h"

namespace mv {
namespace {

using testing::Contains;
using testing::HasSubstr;

constexpr int kCoast = 2;  // for watermelons
constexpr int kSnow = 3;   // for videos
constexpr int kNight = 4;

class ThemeChooserTest : public AppTest {
 protected:
  void open(float wait = 1) {
    emptyScene().addChild(make<ThemeMain>());
    seconds(wait);
  }

  // Without a flick.
  void pull(float distance) {
    // Starting half the distance to one side keeps both ends of the pull symmetrical about the
    // centre: a pull of -600 runs from 300 right of it to 300 left.
    const Vec2 from = windowCentre() - Vec2(distance / 2, 0);
    fingerDown(from);
    fingerMove(from + Vec2(distance, 0));
    steps(10);
    fingerUp(from + Vec2(distance, 0));
    seconds(1);
  }

  void openAt(int theme) {
    open();
    // A slow pull of 300 moves the strip by exactly one card, so theme 3 takes three pulls.
    for (int card = 0; card < theme; ++card) pull(-300);
  }

  void expectCentred(int theme) {
    EXPECT_TRUE(findText(config().themes()[theme].name.en));
    // The strip has no card for a theme that is out of view, so this must hold before the position
    // is read.
    ASSERT_TRUE(strip().card(theme));
    EXPECT_NEAR(strip().card(theme)->worldPosition().x, windowCentre().x, 0.01);
  }

  ThemeTable& strip() { return *find<ThemeTable>(); }
  void act() { tap(find<Layout>()->part(201)); }
};

TEST_F(ThemeChooserTest, TheStripAlwaysRestsOnACard) {
  open();
  // Each pull starts from the card where the last one ended. From card 0, 500 to the right stays
  // at the first card, 150 to the left falls back, 250 reaches card 1 and 600 goes two further to
  // 3; the last 600 gets only as far as 4.
  const std::pair<float, int> pullsAndCards[] = {{0, 0},    {500, 0},  {-150, 0},
                                                 {-250, 1}, {-600, 3}, {-600, 4}};
  for (const auto& [distance, card] : pullsAndCards) {
    pull(distance);
    expectCentred(card);
  }
  // These 80 px are fewer than the 150 that fell back above, yet they change the card, because the
  // finger is not held still first.
  drag({300, 560}, {380, 560});
  seconds(2);
  expectCentred(3);
  tap(findPicture("glyph_back"));
  EXPECT_TRUE(find<GameHomeScene>());
}

TEST_F(ThemeChooserTest, APressBeforeTheFirstSnapKeepsTheCurrentTheme) {
  options.theme = "meadow";
  open(0);
  act();
  EXPECT_TRUE(find<SelectGameLayer>());
  EXPECT_EQ(gameData().themeKey(), "meadow");
}

TEST_F(ThemeChooserTest, AThemeIsPaidForOnceThenAppliedAndKept) {
  openAt(kCoast);
  const int price = config().themes()[kCoast].price;
  gameData().addWatermelons(price - 1);
  act();
  EXPECT_TRUE(findText("Not enough melons."));
  tap({320, 50});
  gameData().addWatermelons(1);
  seconds(1.1f);

  // The balance now equals the price. The first press buys; the second comes too soon to apply the
  // theme, and must not pay again either.
  act();
  act();
  EXPECT_TRUE(find<ThemeMain>());
  EXPECT_EQ(gameData().watermelons(), 0);
  EXPECT_THAT(hostCalls(), Contains(HasSubstr("CoinUnlockTheme")).Times(1));
  seconds(1.1f);
  EXPECT_TRUE(findText("0"));
  act();
  EXPECT_TRUE(find<SelectGameLayer>());

  restart();
  open();
  expectCentred(kCoast);
  EXPECT_TRUE(gameData().isThemeOwned(kCoast));
}

TEST_F(ThemeChooserTest, VideosCountAtOnceAndAreNotSpent) {
  openAt(kSnow);
  act();
  EXPECT_TRUE(find<LayerMsg>());
  tap({320, 50});
  seconds(1);

  for (const char* progress : {"1 / 3", "2 / 3", "3 / 3"}) {
    scriptedDevice().setVideoReady(true);
    act();
    finishVideo();
    steps(2);
    EXPECT_TRUE(findText(progress)) << progress;
  }
  // The third video completes the count but does not hand over the theme; that takes one more
  // press, which leaves the count of videos at 3.
  EXPECT_FALSE(gameData().isThemeOwned(kSnow));
  act();
  EXPECT_TRUE(gameData().isThemeOwned(kSnow));
  EXPECT_EQ(gameData().player().videosWatched, 3);
}

TEST_F(ThemeChooserTest, ABoughtThemeWhoseCardWasDraggedOutOfViewIsUsableAtOnce) {
  openAt(kNight);
  gameData().addWatermelons(config().themes()[kNight].price);
  // Finger 1 stays down, so the strip cannot settle and the card for the theme remains out of view
  // while the button is pressed.
  fingerDown({10, 560}, 1);
  fingerMove({630, 560}, 1);
  ASSERT_FALSE(strip().card(kNight));
  act();
  EXPECT_FALSE(heard("Theme_unlock"));
  // No unlocking sound was played for a card out of view, and the very next press already applies
  // the theme.
  act();
  EXPECT_EQ(gameData().themeKey(), "night");
}

}  // namespace
}  // namespace mv
