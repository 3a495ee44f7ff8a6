/*
 * Drives the player's saved state through gameData() and checks what reaches the store, the fake
 * phone and the audio. The tests set a fixed wall clock for gifts and notifications, and call
 * restart() to see what is read back from the store. Games come from a small baked configuration
 * where a test needs a known free and a known locked one. Saved games read as key, best score,
 * plays and a locked flag.
 */
#include <climits>

#include "core/audio/MusicManager.h"
#include "core/bridge/BridgeAd.h"
#include "core/config/DataConfig.h"
#include "core/config/Settings.h"
#include "core/data/GameDataManager.h"
#include "core/data/Look.h"
#include "core/util/QMLib.h"
#include "engine/audio/Audio.h"
#include "engine/store/Store.h"
#include "tests/support/CoreTest.h"
#include "tests/support/TestConfiguration.h"

namespace mv {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr int kHour = 3600;

class GameDataTest : public CoreTest {
 protected:
  // "Stack" is free and "Swing" is not.
  static void configureTwoGames() {
    TestConfiguration sources;
    sources.addGame("Stack", R"("hint": "tap", "helpCount": 2)");
    sources.addGame("Swing");
    ASSERT_TRUE(sources.bake()) << sources.said();
    config().init(sources.file());
  }
  // Keeps the current local date and moves just the hour, so repeated calls in one test stay on
  // the same day.
  static void setLocalHour(int hour) {
    wallClock().fixAt(QMLib::startOfDay(wallClock().now()) + hour * kHour);
  }
};

TEST_F(GameDataTest, AFirstStartFollowsTheDeviceAndLaterOnesTheStore) {
  configureTwoGames();
  phone.setLanguage("zh");
  EXPECT_TRUE(gameData().isFirstStart());
  EXPECT_EQ(gameData().getLocaleText(TextId::Play), "开始");
  EXPECT_EQ(gameData().themeKey(), "desert");
  EXPECT_FALSE(gameData().isGameLocked("Stack"));
  EXPECT_TRUE(gameData().isGameLocked("Swing"));

  gameData().addWatermelons(70);
  gameData().unlockGame("Swing");
  gameData().unlockTheme(4);
  gameData().chooseTheme("night");
  sounds().setMusicOn(false);
  // The device now disagrees with the first start, so "cn" after the restart can come from the
  // store alone.
  phone.setLanguage("fr");
  restart();
  EXPECT_FALSE(gameData().isFirstStart());
  EXPECT_EQ(gameData().language(), "cn");
  EXPECT_EQ(gameData().watermelons(), 70);
  EXPECT_FALSE(gameData().isGameLocked("Swing"));
  EXPECT_EQ(gameData().themeIndex(), 4);
  // Themes 0 and 1 are owned without an unlock, and 4 was unlocked above. The next line adds an
  // index below the range, which must count as not owned.
  EXPECT_THAT((std::vector{0, 1, 4}),
              testing::Each(testing::Truly([](int i) { return gameData().isThemeOwned(i); })));
  EXPECT_FALSE(gameData().isThemeOwned(2) || gameData().isThemeOwned(-1) || gameData().isThemeOwned(5));
  // Fetching the instance after the restart is what applies the stored switches to the audio
  // volumes.
  MusicManager::getInstance();
  EXPECT_EQ(audio().musicVolume(), 0);
  EXPECT_EQ(audio().effectsVolume(), 1);
}

TEST_F(GameDataTest, AMutedEffectStillPlaysAndItsIdStopsIt) {
  sounds().setSoundOn(false);
  // Muting sets the volume to 0 but still starts the loop, so its id stays valid for stopEffect
  // and the other loop goes on.
  const int hum = sounds().playEffect("music/Button.mp3", true);
  sounds().playEffect("music/Popup.mp3", true);
  sounds().BreakLinerDeath();
  EXPECT_EQ(audio().effectsVolume(), 0);
  sounds().stopEffect(hum);
  EXPECT_THAT(audio().loopingEffects(), ElementsAre("music/Popup.mp3"));
  EXPECT_THAT(audio().takePlayed(),
              testing::Contains(testing::MatchesRegex("music/Floors/Floors_die_0[1-4].mp3")));
  // The fallback is true, so false proves that the switch was written.
  EXPECT_FALSE(store().boolean("SoundOn", true));
}

TEST_F(GameDataTest, AGameThatTheSavedRecordLacksCanBeUnlockedIfItExists) {
  configureTwoGames();
  // Stored before this test first calls gameData(). It means 9 watermelons, two empty sections and
  // one game. An unknown key must leave the text untouched, while a configured one is appended
  // with 0 as its locked flag.
  store().setText("MyData", "9---Stack*1*1*0");
  gameData().unlockGame("Nonsense");
  EXPECT_EQ(store().text("MyData"), "9---Stack*1*1*0");
  gameData().unlockGame("Swing");
  EXPECT_THAT(store().text("MyData"), testing::EndsWith("---Stack*1*1*0#Swing*0*0*0"));
}

TEST_F(GameDataTest, TheBalanceNeitherOverflowsNorGoesIntoDebt) {
  gameData().addWatermelons(19);
  // A refused payment takes nothing, which is why the full 19 can still be spent afterwards.
  EXPECT_FALSE(gameData().spendWatermelons(20));
  EXPECT_TRUE(gameData().spendWatermelons(19));
  gameData().addWatermelons(INT_MAX);
  // The sum stops at INT_MAX instead of wrapping to a negative balance.
  gameData().addWatermelons(5);
  restart();
  EXPECT_EQ(gameData().watermelons(), INT_MAX);
}

TEST_F(GameDataTest, AThemeThatIsGoneLooksLikeThePlainDefault) {
  gameData().chooseTheme("snow");
  EXPECT_EQ(themed("a/theme_%s/%s.png"), "a/theme_snow/snow.png");
  // No theme has this key. The choice is stored all the same and the index stays at 3 from "snow",
  // but pictures come from desert and the look has no snow or wind.
  gameData().chooseTheme("swamp");
  EXPECT_EQ(gameData().themeIndex(), 3);
  EXPECT_EQ(store().text("THEME"), "swamp");
  EXPECT_EQ(makeThemeFile("over.csb"), "theme/desert/over.csb");
  EXPECT_FALSE(currentTheme().snow || currentTheme().wind);
}

TEST_F(GameDataTest, TheSceneSwitchSetsTheGameUpBeforeItCountsThePlay) {
  configureTwoGames();
  std::vector<bool> helpShown;
  Scene* made = nullptr;
  const auto create = [&] {
    // Records what a scene would see while it is being built. With a helpCount of 2 the three
    // plays give true, true, false. Counting a play before building its scene would lose one
    // showing of the help.
    helpShown.push_back(gameData().needShowHelp());
    return made = make<Scene>();
  };
  gameData().setGameScenes({{"Stack", create}});
  sounds().playMenuMusic();
  // A loop and the menu music are running, so the checks below can show that the switch stops the
  // one and replaces the other.
  sounds().playEffect("music/Button.mp3", true);

  EXPECT_TRUE(gameData().changeScene("Stack", 2));
  steps(1);
  EXPECT_EQ(&scene(), made);
  EXPECT_THAT(phone.takeCalls(), ElementsAre("GASend Marblevane5 Play_Stack", "showAds"));
  EXPECT_EQ(BridgeAd::getFixedLayerHeight(), 100);
  EXPECT_THAT(audio().loopingEffects(), IsEmpty());
  EXPECT_THAT(audio().music(), testing::MatchesRegex("music/BG_0[1-4].mp3"));

  gameData().playAgain();
  gameData().playAgain();
  EXPECT_THAT(helpShown, ElementsAre(true, true, false));
  EXPECT_EQ(gameData().selectionPage(), 2);
  // Equalling the best score is not a new best: the first 8 is stored and the second is refused.
  // The saved text then has best 8 and three plays, one from changeScene and two from playAgain.
  EXPECT_TRUE(gameData().checkIsBestScore(8));
  EXPECT_FALSE(gameData().checkIsBestScore(8));
  EXPECT_THAT(store().text("MyData"), testing::HasSubstr("Stack*8*3*0"));

  // Empties the list of played sounds, so that the check shows the second request for the same
  // music starting nothing.
  audio().takePlayed();
  sounds().playMenuMusic();
  sounds().playMenuMusic();
  EXPECT_THAT(audio().takePlayed(), ElementsAre("music/BG_Christmas.mp3"));
}

TEST_F(GameDataTest, AKeyWithoutASceneIsCountedAndChangesNothingElse) {
  const Scene* before = &scene();
  EXPECT_FALSE(gameData().changeScene("BorderLine", 0));
  steps(1);
  EXPECT_EQ(&scene(), before);
  EXPECT_THAT(phone.takeCalls(), ElementsAre("GASend Marblevane5 Play_BorderLine"));
  // The play is counted although no scene is registered for the key, and the locked flag stays 1.
  EXPECT_THAT(store().text("MyData"), testing::HasSubstr("BorderLine*0*1*1"));
  EXPECT_EQ(audio().music(), "");
}

TEST_F(GameDataTest, OnlineGiftsCountDownAndStartOverOnALaterDay) {
  struct Case {
    int nextIn;  // s
    int taken;
    const char* before;
    int takenAfterReset;
  };
  setLocalHour(12);
  // From noon, 3725 s is 1 h, 2 min and 5 s. An hour back is still today, so the three gifts taken
  // stay. Thirteen hours back is 23:00 yesterday, so the count returns to 0. A time 100 hours
  // ahead is not a new day, and its hours are not wrapped at 24.
  for (const Case& c : {Case{3725, 1, "01:02:05", 1}, Case{0, 2, "", 2}, Case{-kHour, 3, "-1", 3},
                        Case{-13 * kHour, 3, "-1", 0}, Case{100 * kHour, 1, "100:00:00", 1}}) {
    gameData().player().nextOnlineGiftTime = wallClock().now() + c.nextIn;
    gameData().player().onlineGiftsToday = c.taken;
    EXPECT_EQ(gameData().getTodayOnlineGift(), c.before);
    gameData().resetOnlineGiftsOnNewDay();
    EXPECT_EQ(gameData().player().onlineGiftsToday, c.takenAfterReset) << c.nextIn;
    if (c.takenAfterReset != c.taken) {
      // A reset has to be saved at once, or a restart would bring back the old count.
      EXPECT_EQ(store().find("MyData"), gameData().getSavedData()) << "a new day is kept " << c.nextIn;
    }
  }
}

TEST_F(GameDataTest, TheLoginGiftReturnsAtLocalMidnight) {
  setLocalHour(0);
  gameData().player().lastLoginGiftTime = wallClock().now();
  gameData().player().loginGiftDay = 4;
  // Stops one second before the next local midnight, when the gift is still taken. The next skip
  // lands exactly on it.
  skip(24 * kHour - 1);
  EXPECT_EQ(gameData().getTodayLoginGift(), -1);
  skip(1);
  EXPECT_EQ(gameData().getTodayLoginGift(), 4);
}

TEST_F(GameDataTest, NotificationsComeForTheNextGiftAndAtFiveOClock) {
  const auto push = [](TextId text, int seconds) {
    // The space in front makes sure that the number starts there, so 190 does not pass for 90.
    return testing::AllOf(testing::HasSubstr(gameData().getLocaleText(text)),
                          testing::HasSubstr(" " + std::to_string(seconds)));
  };
  // At 16:00 the gift is 90 s away and 17:00 is 3600 s away. By 18:00 the gift's time has passed
  // and today's 17:00 too, so one message remains, 23 hours ahead.
  setLocalHour(16);
  gameData().player().nextOnlineGiftTime = wallClock().now() + 90;
  gameData().tryPushLocalMessage();
  EXPECT_THAT(phone.takeCalls(),
              ElementsAre(push(TextId::GiftNotification, 90), push(TextId::DailyNotification, kHour)));
  setLocalHour(18);
  gameData().tryPushLocalMessage();
  EXPECT_THAT(phone.takeCalls(), ElementsAre(push(TextId::DailyNotification, 23 * kHour)));
}

TEST_F(GameDataTest, TheRatePromptComesAfterThirtyGamesUntilThisVersionIsRated) {
  settings().storePage = {"https://store.test/cn", "https://store.test/en"};
  for (int game = 0; game < 30; ++game) {
    // Checked before each of the 30 games is counted, so the prompt must stay away up to and
    // including 29.
    EXPECT_FALSE(gameData().isShowRate());
    gameData().addRateNum(false);
  }
  EXPECT_TRUE(gameData().isShowRate());
  gameData().rate();
  EXPECT_THAT(phone.takeCalls(), ElementsAre("gotoLink https://store.test/en"));
  EXPECT_FALSE(gameData().isShowRate());
  // A stored rating that does not match the current one brings the prompt back, and the count of
  // games is still high enough.
  store().setText("KEY_RATE", "an older version");
  EXPECT_TRUE(gameData().isShowRate());
  gameData().addRateNum(true);
  EXPECT_FALSE(gameData().isShowRate());
}

TEST_F(GameDataTest, TextsAreFilledInAndCutOnWholeCharacters) {
  // One call replaces just the first placeholder, and <br> becomes a line break.
  EXPECT_EQ(GameDataManager::textReplace("Get %d<br>or %d", "%d", "25"), "Get 25\nor 25");
  EXPECT_EQ(GameDataManager::textReplace(std::string(2000, 'a')).size(), 1023u);
  // The character takes three bytes, so a cut at 1023 would split it. The text ends before it, at
  // 1022.
  EXPECT_EQ(GameDataManager::textReplace(std::string(1022, 'a') + "瓜").size(), 1022u);
  EXPECT_EQ(GameDataManager::getShortName("Alexander", 4), "Alex..");
  EXPECT_EQ(GameDataManager::getShortName("Alex", 4), "Alex");
  // The limit is in bytes: 8 would fall inside the third character, so two characters of 3 bytes
  // each remain.
  EXPECT_EQ(GameDataManager::getShortName("大西瓜", 8), "大西..");
  EXPECT_EQ(gameData().getLocaleText(TextId{999}), "");
}

}  // namespace
}  // namespace mv
