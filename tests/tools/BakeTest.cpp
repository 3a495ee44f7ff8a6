/*
 * Each test writes small sources into a bakery, runs the bake on them and checks the files or the
 * messages that come out. The fixture points files() at the bakery's asset folder, so a baked file
 * is read back by its path below that folder. A tile, a palette and two themes are there from the
 * start, and the tests add to them or overwrite them. Tests that need a good bake go through
 * bake(), while those that expect a refusal call the bakery directly.
 */
#include <filesystem>

#include "engine/base/Files.h"
#include "engine/particles/ParticleEffect.h"
#include "engine/render/TextureCache.h"
#include "tests/support/Bakery.h"
#include "tests/support/StageTest.h"

namespace mv {
namespace {

using testing::HasSubstr;

constexpr Color kRed{255, 0, 0};
constexpr Color kGreen{0, 255, 0};
constexpr Color kBlue{0, 0, 255};

// A source for one picture of 8 by 4. That is less than the 8 by 8 tile, so a tile drawn in it
// covers it whole and the first pixel tells the tile's colour. `more` goes into the svg tag as
// further attributes. The attributes here are in single quotes, so `path` must not contain one.
std::string picture(const std::string& path, const std::string& inside, const std::string& more = "") {
  return "<svg width='8' height='4' data-bake='" + path + "' " + more + ">" + inside + "</svg>";
}

// An animation with one part "p" and one movement "m" of length 1. `part` is the rest of the
// part's members and must not be empty, since a comma goes before it. `keys` maps part names to
// their keys and may be empty.
std::string animation(const std::string& part, const std::string& keys) {
  return R"({"bake": "a.ExportJson", "box": [0, 0, 8, 8], "parts": [{"name": "p", )" + part +
         R"(}], "movements": [{"name": "m", "length": 1, "keys": {)" + keys + "}}]}";
}

class BakeTest : public StageTest {
 protected:
  // The tile's fill is var(--base) with blue as the fallback, so it is blue until something around
  // it sets --base, as the class red does. The sky is green in meadow and blue in night, which
  // lets one pixel tell the themes apart.
  BakeTest() {
    files().setFolders(bakery_.assets(), testing::TempDir());
    bakery_.write("parts/palette.css", ".base { fill: var(--base, #00f) } .red { --base: #f00 }");
    bakery_.write("parts/tile.svg", "<svg><rect id='tile' class='base' width='8' height='8'/></svg>");
    bakery_.write("themes/meadow.css", ":root { --sky: #0f0 }");
    bakery_.write("themes/night.css", ":root { --sky: #00f }");
  }

  // What the bake printed.
  std::string bake() {
    // An EXPECT, since an ASSERT cannot be used in a function that returns a value. The test goes
    // on after a failed bake, with the bake's words in the message.
    EXPECT_TRUE(bakery_.bake()) << bakery_.said();
    return bakery_.said();
  }

  Bakery bakery_;
};

TEST_F(BakeTest, TextInAMaskHasTheUsualFont) {
  // The name is also the mask's id, because both pictures are in one document and each must find
  // its own mask.
  const auto masked = [](const std::string& name, const std::string& font) {
    return picture(name + ".png", "<mask id='" + name + "'><text y='4' font-size='6' fill='#fff' " + font +
                                      ">42</text></mask><rect width='8' height='4' mask='url(#" + name +
                                      ")'/>");
  };
  bakery_.write("all.svg", "<svg>" + masked("plain", "") +
                               masked("named", "font-family='Quicksand' font-weight='bold'") + "</svg>");
  bake();
  // Stops here if there is no picture, so that the comparison below is about real files.
  ASSERT_TRUE(files().exists("plain.png"));
  // The two pictures differ only in name and font attributes. Equal bytes therefore mean that text
  // without a font is drawn just as text in bold Quicksand is.
  EXPECT_EQ(files().read("plain.png"), files().read("named.png"));
}

TEST_F(BakeTest, SharedDrawingsTakeTheirColoursFromWhereTheyAreUsed) {
  // The first picture has two outputs: "plain.png" goes below data-folder, as g/plain.png, and
  // "/copy.png" goes to the top. {look} gives one picture for each word of data-each, and {theme}
  // one for each theme. The gradient is written once and has no colour of its own, so it has to
  // take --base from the rect that is filled with it.
  bakery_.write(
      "g/all.svg",
      "<svg data-folder='g'><style>.lit .base { fill: #0f0 }</style>"
      "<linearGradient id='fade'><stop stop-color='var(--base)'/></linearGradient>" +
          picture("plain.png /copy.png", "<use href='#tile'/>") +
          picture("{look}.png", "<use href='#tile' class='{look}'/>", "data-each='look: red, lit'") +
          picture("fade.png", "<rect class='red' width='8' height='8' fill='url(#fade)'/>") +
          picture("{theme}/sky.png", "<use href='#tile' style='--base: var(--sky)'/>") +
          picture("{theme}/own.png", "<use href='#tile'/><use href='#tile' class='red' data-only='night'/>") +
          "</svg>");
  bake();
  // Blue is the palette's fallback. g/lit.png is green by the rule for .base inside .lit, which
  // wins over the palette's fill. g/fade.png is red because its rect has the class red. In
  // g/night/own.png a second, red tile lies over the blue one, and data-only keeps that tile out
  // of meadow.
  const std::pair<const char*, Color> expected[] = {
      {"g/plain.png", kBlue},     {"copy.png", kBlue},         {"g/red.png", kRed},
      {"g/lit.png", kGreen},      {"g/fade.png", kRed},        {"g/meadow/sky.png", kGreen},
      {"g/night/sky.png", kBlue}, {"g/meadow/own.png", kBlue}, {"g/night/own.png", kRed}};
  for (const auto& [path, color] : expected) {
    EXPECT_EQ(firstPixelOf(path), color) << path;
    EXPECT_EQ(pictureSize(path), Size(8, 4)) << path;
  }
}

TEST_F(BakeTest, RedoesOnlyWhatChangedAndRemovesWhatIsStale) {
  bakery_.write("a.svg", picture("deep/a.png", "<use href='#tile'/>"));
  bakery_.write("b.svg", picture("{theme}.png", "<rect width='8' height='8' fill='var(--sky)'/>"));
  bakery_.write("c.data.json", "{\"bake\": \"c.json\", // why\n \"rows\": [1, 2]}");
  // One job for a.svg, two for b.svg, which has one for each theme, and one for c.data.json.
  EXPECT_EQ(bake(), "baked 4 of 4\n");
  // The comment and the spaces are gone, and so is the "bake" member, which only names the output.
  EXPECT_EQ(files().read("c.json"), R"({"rows":[1,2]})");
  // All the fingerprints are in the ledger and all the outputs are there, so no job runs and
  // nothing is printed.
  EXPECT_EQ(bake(), "");

  // Only night.png uses night's sky, so one job of the four is out of date. meadow.png comes from
  // the same source and stays as it is.
  bakery_.write("themes/night.css", ":root { --sky: #f00 }");
  EXPECT_EQ(bake(), "baked 1 of 4\n");
  EXPECT_EQ(firstPixelOf("night.png"), kRed);
  bakery_.write("parts/tile.svg", "<svg><rect id='tile' fill='#0f0' width='8' height='8'/></svg>");
  // The recipe of c.json is unchanged, but a missing output is enough to make its job run again.
  // Together with a.svg, whose tile has changed, that makes 2 of 4.
  std::filesystem::remove(files().locate("c.json"));
  EXPECT_EQ(bake(), "baked 2 of 4\n");
  EXPECT_EQ(firstPixelOf("deep/a.png"), kGreen);

  // Without its source no job claims deep/a.png any more. The file goes first, and then the
  // folder, which is empty by then.
  bakery_.remove("a.svg");
  bake();
  EXPECT_FALSE(std::filesystem::exists(files().locate("deep")));
}

TEST_F(BakeTest, EmittersShareTheirEffectsFieldsAndTakeEachThemesColours) {
  bakery_.write("themes/meadow.css", ":root { --dust: #010203 }");
  bakery_.write("themes/night.css", ":root { --dust: #fff }");
  // The empty emitter takes the count 3 from the effect, and the other one has its own 7. The
  // colour is given once, by name, and is looked up as --dust in each theme, so the two baked
  // files differ in it.
  bakery_.write("a.particles.json", R"({"bake": "{theme}.plist", "count": 3, "color": "dust",
                                        "emitters": [{}, {"count": 7, "picture": "star"}]})");
  bake();
  const auto night = ParticleLibrary::getInstance()->effect("night.plist");
  const auto meadow = ParticleLibrary::getInstance()->effect("meadow.plist");
  ASSERT_EQ(meadow->emitters.size(), 2u);
  EXPECT_EQ(meadow->emitters[0].count, 3);
  EXPECT_EQ(meadow->emitters[1].count, 7);
  EXPECT_THAT(meadow->emitters[1].pictures, testing::ElementsAre("image/particles/star.png"));
  // #010203 is 1, 2, 3 in meadow. Night's #fff is white.
  EXPECT_THAT(meadow->emitters[1].colors, testing::ElementsAre(Color(1, 2, 3)));
  EXPECT_THAT(night->emitters.at(1).colors, testing::ElementsAre(kWhite));
}

TEST_F(BakeTest, ABadSourceStopsItWithTheFileAndTheReason) {
  const struct {
    std::string source, text, reason;
  } cases[] = {
      {"bad.svg", "<svg>\n<g></svg>", "line 2"},
      {"bad.svg", picture("x.png", "\n\n<use href='#tyle'/>"), "line 3: there is no drawing \"#tyle\""},
      {"bad.svg", picture("x.png", "<g fill='var(--skye)'/>"), "--skye"},
      {"bad.svg", picture("x.png", "<g id='loop'><use href='#loop'/><use href='#loop'/></g>"), "uses itself"},
      {"bad.svg", picture("x.png", "", "data-each='a b: 1'"), "data-each"},
      {"bad.svg", "<svg data-bake='x.png'/>", "width and height"},
      {"bad.svg", picture("../x.png", ""), "not an asset path"},
      {"bad.svg", picture("taken.png", ""), "already baked by content/a.svg"},
      {"bad.data.json", "{\n\"bake\": }", "line 2"},
      {"bad.anim.json", animation(R"("parent": "p")", ""), "its own ancestor"},
      {"bad.anim.json", animation(R"("rig": "nobody")", ""), "parts/nobody.rig.json"},
      {"bad.anim.json", animation(R"("draw": "tile")", R"("q": {"x": 1})"), "\"q\" is unknown"},
      {"bad.anim.json", animation(R"("draw": "tile")", R"("p": {"x": "0:0 2:5"})"),
       "after the movement's end"},
      {"bad.particles.json", R"({"bake": "x", "count": 1, "sped": 2})", "no field \"sped\""},
      {"bad.particles.json", R"({"bake": "x", "count": 1, "life": [1]})", "[least, most]"},
      {"bad.particles.json", R"({"bake": "x", "count": 1, "color": "rde"})", "no colour \"rde\""},
      {"bad.font.json", R"({"bake": "x", "picture": "x.png"})", "characters"},
      {"bad.typefaces.json", R"({"x.ttf": "No Such Font"})", "not installed"},
      {"bad.png", "", "no kind of source"},
  };
  // Stays for all the rows, so that taken.png has an owner already. It sorts before bad.svg, so
  // bad.svg is the one that gets the blame.
  bakery_.write("a.svg", picture("taken.png", ""));
  for (const auto& [source, text, reason] : cases) {
    bakery_.write(source, text);
    EXPECT_FALSE(bakery_.bake()) << text;
    // The message must name the source as well as give the reason.
    EXPECT_THAT(bakery_.said(), testing::AllOf(HasSubstr("content/" + source + ": "), HasSubstr(reason)));
    // The next row must fail through its own source, not through this one.
    bakery_.remove(source);
  }
}

TEST_F(BakeTest, LeavesAFolderOfOtherFilesAlone) {
  // The content folder holds files but no ledger, so it is refused.
  EXPECT_FALSE(bakery_.run("--assets " + bakery_.content()));
  // The refusal must come before the clearing out. No job claims tile.svg as an output, so it
  // would be deleted.
  EXPECT_TRUE(std::filesystem::exists(bakery_.content() + "/parts/tile.svg"));
}

TEST_F(BakeTest, AContactSheetGrowsByAFilmstrip) {
  bakery_.write("g/a.svg", picture("a.png", "<use href='#tile'/>"));
  bakery_.write("g/b.anim.json", animation(R"("draw": "tile")", R"("p": {"y": [0, 100]})"));
  bake();
  // The first is a single source. The second is a folder, which stands for all the sources below
  // it, so its sheet has the picture and the animation.
  for (const std::string source : {"g/a.svg", "g"}) {
    // The sheets go into the asset folder, where pictureSize() finds them. Another bake would
    // remove them, since no job claims them.
    const std::string sheet = files().locate(source == "g" ? "both.png" : "one.png");
    EXPECT_TRUE(bakery_.run("--sheet " + sheet + ' ' + bakery_.content() + '/' + source)) << bakery_.said();
  }
  // The part travels from y 0 to 100 at the usual zoom of 1, so its filmstrip has to add more than
  // that to the height.
  EXPECT_GT(pictureSize("both.png").height, pictureSize("one.png").height + 100);
}

}  // namespace
}  // namespace mv
