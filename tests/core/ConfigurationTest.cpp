/*
 * Exercises the binary configuration from both ends: reading a ciphered byte string into games,
 * texts, colours and themes, and baking such data from JSON sources. The fixture's helpers decode
 * the shipped bytes or encode handmade ones, write them as other.dat and point the shared config()
 * at it. The remaining tests check the shipped contents and the messages of a bake that fails.
 */
#include <set>
#include <span>

#include "core/config/ConfigFormat.h"
#include "core/config/DataConfig.h"
#include "core/config/Settings.h"
#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "tests/support/CoreTest.h"
#include "tests/support/TestConfiguration.h"

namespace mv {
namespace {

using namespace std::string_literals;
using testing::HasSubstr;

class ConfigurationTest : public CoreTest {
 protected:
  // Applying the same key a second time restores the bytes, so this decodes with the call that
  // loadPlain uses to encode.
  static std::string plainBytes() {
    std::string bytes = *files().read("qm.dat");
    config_format::XOR(bytes, settings().cipherKey);
    return bytes;
  }
  static void loadPlain(std::string bytes) {
    config_format::XOR(bytes, settings().cipherKey);
    files().write("other.dat", bytes);
    config().init(files().writablePath("other.dat"));
  }
};

TEST_F(ConfigurationTest, ReadsEachFieldFromItsPlaceInTheFile) {
  // A string is a two-byte little-endian length and its bytes, so \1\0K is "K". The numbers are
  // little-endian too: \x21 is the hint, then 2 and 3, 0x3f000000 is 0.5f, \x2c\1 is 44 + 256 =
  // 300, and \x0a\x14\x1e are the tint's 10, 20, 30. The s suffix keeps the embedded zeros, which
  // a plain literal would end at.
  const std::string game = "\1\0K\1\0c\2\0en"s +
                           "\x21\0\0\0\2\0\0\0\3\0\0\0\0\0\0\x3f\x2c\1\0\0\x0a\x14\x1e\xff"s +
                           "\1\0p\1\0h\1\0H"s;
  // Two records share id 7, and the later one is expected to win with "d". An empty text takes 8
  // bytes, a four-byte id and two zero lengths, so 78 of them fill the table up to 80.
  const std::string texts = "\7\0\0\0\1\0a\1\0b"s + "\7\0\0\0\1\0c\1\0d"s + std::string(78 * 8, 0);
  const std::string colors = "\1\0\0\0\2\0\0\0\1\2\3\0\4\5\6\0"s + std::string(4 * 16, 0);
  std::string theme = "\1\0T\0\0\0\0"s;
  // Words 0 to 11 hold their own index, so a field read from the wrong place shows a wrong number.
  // From word 12 on, even words are set and odd ones zero, so neighbouring flags differ.
  for (char word = 0; word < 22; ++word) theme += {word < 12 || word % 2 == 0 ? word : '\0', 0, 0, 0};
  // The tables have fixed record counts, so zeros fill the rest: an empty game takes 36 bytes and
  // an empty theme 94, three zero lengths and 22 words of four bytes. What follows the last theme
  // must not disturb the load.
  loadPlain(game + std::string(50 * 36, 0) + texts + colors + theme + std::string(4 * 94, 0) + "ignored");

  const tagDataGameMode& mode = *config().getGameModeDataByKey("K");
  EXPECT_EQ(std::tie(mode.name.cn, mode.name.en, mode.iconPath, mode.help.cn, mode.help.en),
            std::tuple("c", "en", "p", "h", "H"));
  EXPECT_EQ(std::tie(mode.hint, mode.interstitialId, mode.helpCount, mode.scoreScale, mode.unlockCost,
                     mode.iconTint),
            std::tuple(TextId::TapHint, 2, 3, 0.5f, 300, Color(10, 20, 30)));
  EXPECT_EQ(config().getLanguageDataByKey(TextId{7})->text.en, "d");
  ASSERT_EQ(config().colorsOfGroup(2).size(), 1u);
  EXPECT_EQ(config().getSixColorsDataByKey(1)->second, Color(4, 5, 6));

  const tagDataThemes& t = *config().getThemesDataBykey("T");
  // A colour's red is the lowest byte of its word, so each value equals the word's index.
  EXPECT_THAT(
      (std::vector<int>{t.price, t.labelColor.r, t.dustColor.r, t.flatColor.r, t.skyColor.r, t.stickColor.r,
                        t.lineColor.r, t.headDeathColor.r, t.popUpColor1.r, t.popUpColor2.r}),
      testing::ElementsAre(1, 2, 4, 5, 6, 7, 8, 9, 10, 11));
  EXPECT_TRUE(t.grass && t.layeredClouds && t.night && t.snow && t.stars);
  EXPECT_FALSE(t.floorClouds || t.wind || t.clouds || t.fieldClouds);
}

TEST_F(ConfigurationTest, ADamagedFileKeepsTheRecordsBeforeTheDamage) {
  const std::string whole = plainBytes();
  // The cut falls inside the text table. The games lie before it and stay complete, the texts up
  // to the cut survive, and the themes behind it are lost.
  loadPlain(whole.substr(0, whole.find("Daily Gift")));
  EXPECT_EQ(config().games().size(), 51u);
  EXPECT_TRUE(config().getLanguageDataByKey(TextId::TapHint));
  EXPECT_FALSE(config().getLanguageDataByKey(TextId::DailyGiftTitle));
  EXPECT_TRUE(config().themes().empty());

  // Two extra bytes in front turn the first length into 65535 and shift everything after it, so
  // not even one game may come out.
  for (const std::string& bytes : {""s, "\xff\xff"s + whole}) {
    loadPlain(bytes);
    EXPECT_TRUE(config().games().empty());
  }
  EXPECT_THAT(takeProblems(), testing::Contains(HasSubstr("other.dat")));
}

TEST_F(ConfigurationTest, TheShippedFileHasEveryTextIconAndTheme) {
  for (int id = 0; id < 80; ++id) EXPECT_TRUE(config().getLanguageDataByKey(TextId{id})) << id;
  EXPECT_EQ(config().games().back().key, kComingSoonKey);
  for (const tagDataGameMode& game : config().games()) {
    if (game.key == kComingSoonKey) continue;
    EXPECT_TRUE(files().exists(game.iconPath)) << game.iconPath;
    EXPECT_TRUE(files().exists("theme/help/" + game.key + "_help_pic.png")) << game.key;
  }
  const tagDataThemes& night = *config().getThemesDataBykey("night");
  EXPECT_TRUE(night.night && night.stars && !night.snow);
  EXPECT_EQ(night.skyColor, Color::hex(0x343a78));
}

TEST_F(ConfigurationTest, TheShippedCatalogueIsMostlyFreeAndEndsWithThePlaceToCome) {
  const std::vector<tagDataGameMode>& games = config().games();
  ASSERT_EQ(games.size(), 51u);
  EXPECT_EQ(games.back().key, kComingSoonKey);
  std::set<std::string> keys;
  int free = 0;
  // Leaves out the closing placeholder, whose key would otherwise be counted among the 50 distinct
  // ones.
  for (const tagDataGameMode& game : std::span(games).first(50)) {
    keys.insert(game.key);
    if (game.unlockCost == 0) {
      ++free;
    } else {
      EXPECT_THAT(game.unlockCost, testing::AllOf(testing::Ge(100), testing::Le(300))) << game.key;
    }
  }
  EXPECT_EQ(keys.size(), 50u);
  EXPECT_FALSE(keys.contains(kComingSoonKey) || keys.contains("GunFu") || keys.contains("BorderLine"));
  // Integer arithmetic makes the target 100 / 3 = 33, so 30 to 36 free games pass.
  EXPECT_NEAR(free, 50 * 2 / 3, 3);

  std::multiset<ThemePrice> kinds;
  for (const tagDataThemes& theme : config().themes()) kinds.insert(theme.priceKind);
  EXPECT_EQ(config().themes().front().key, "desert");
  EXPECT_EQ(config().themes().front().priceKind, ThemePrice::Free);
  EXPECT_EQ(kinds.count(ThemePrice::Free) + kinds.count(ThemePrice::FreeWithLabel), 2u);
  EXPECT_EQ(kinds.count(ThemePrice::Watermelons), 2u);
  EXPECT_EQ(kinds.count(ThemePrice::Videos), 1u);
}

TEST_F(ConfigurationTest, AGameTakesItsPlaceAndCostFromTheCatalogue) {
  TestConfiguration sources;
  // Swing is the one game with a source here, so the other 50 of the 51 places are expected to
  // hold the placeholder key. Its cost is not among these members and has to come from the
  // catalogue.
  sources.addGame("Swing", R"("hint": "release", "scoreScale": 0.1)");
  ASSERT_TRUE(sources.bake()) << sources.said();
  config().init(sources.file());

  const tagDataGameMode& swing = *config().getGameModeDataByKey("Swing");
  EXPECT_EQ(config().getLanguageDataByKey(swing.hint)->text.en, "Hold, then let go");
  EXPECT_FLOAT_EQ(swing.scoreScale, 0.1f);
  EXPECT_GT(swing.unlockCost, 0);
  EXPECT_EQ(std::ranges::count(config().games(), kComingSoonKey, &tagDataGameMode::key), 50);
}

TEST_F(ConfigurationTest, AFaultyGameStopsTheBakeWithItsFileAndTheReason) {
  // Each row is a key, the members of its game.json and a part of the expected message. The second
  // row differs from a valid member by one capital letter.
  const std::array<const char*, 3> cases[] = {
      {"Stack", R"("hint": "wiggle")", "must be one of"},
      {"Stack", R"("hint": "tap", "scorescale": 2)", "unknown \"scorescale\""},
      {"Stack", R"("helpCount": 2)", "lacks \"hint\""},
      {"Stak", R"("hint": "tap")", "not in the catalogue"},
  };
  for (const auto& [key, members, reason] : cases) {
    // Fresh sources for each row keep the messages of one fault out of the next check.
    TestConfiguration sources;
    sources.addGame(key, members);
    EXPECT_FALSE(sources.bake());
    EXPECT_THAT(sources.said(), testing::AllOf(HasSubstr(key + "/game.json"s), HasSubstr(reason)));
  }
}

}  // namespace
}  // namespace mv
