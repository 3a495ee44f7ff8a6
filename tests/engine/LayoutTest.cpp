/*
 * Bakes small JSON layout sources into .csb files, loads them onto the stage and checks where
 * parts land, how clips play and what is said about mistakes. A test hands its source to bake(),
 * which has to succeed before load() can put the result on the scene. The themes and the one
 * picture are written in the fixture's constructor, so a source may refer to them. Clips are moved
 * on with steps(), one frame a step.
 */
#include "engine/layout/Layout.h"

#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "engine/nodes/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Panel.h"
#include "tests/support/Bakery.h"
#include "tests/support/StageTest.h"

namespace mv {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Keys are relative to the part's own values: x adds to 100 and scale multiplies 2. The delay
// shifts them by 10 frames, so frame 20 reads key time 10, half of the linear way to 200, and x is
// 100 + 100 = 200. Frame 30 reads key time 20: x is 300 and the scale 2 * 0.5 = 1.
constexpr char kSliding[] = R"({"bake": "a.csb", "clips": {"out": [0, 30], "back": [30, 40]}, "children": [
  {"tag": 1, "at": [100, 0], "scale": 2,
   "keys": {"x": "0:0  20:200:linear  30:0", "scale": "0:1  20:0.5", "delay": 10}}]})";

class LayoutTest : public StageTest {
 protected:
  LayoutTest() {
    bakery.write("themes/meadow.css", ":root { --sky: #112233 }");
    bakery.write("themes/night.css", ":root { --sky: var(--ink); --ink: #445566 }");
    bakery.write("a/box.svg", R"(<svg data-bake="art/box.png" width="20" height="10"/>)");
  }

  // Overwrites the same source file on each call, so one test can bake several sources in turn.
  bool bake(const std::string& source) {
    bakery.write("a/a.layout.json", source);
    files().setFolders(bakery.assets(), bakery.assets());
    return bakery.bake();
  }

  // Placing the layout at the window's centre makes [0, 0] in a source the middle of the screen.
  static Layout* load(const std::string& path) {
    return scene().addChildAt(make<Layout>(path), windowCentre());
  }

  Bakery bakery;
};

TEST_F(LayoutTest, PartsArePlacedFromTheCentreOrEdgesOfTheirParentOrTheScreen) {
  ASSERT_TRUE(bake(R"({"bake": "a.csb", "folder": "art", "children": [
    {"image": "box.png", "tag": 1, "size": ["full-40", 100], "at": [0, "top-50"], "children": [
      {"button": "/art/box.png", "tag": 2, "at": ["left+10", 5]}]},
    {"sprite": "box.png", "tag": 3, "size": [200, 30], "anchor": 0, "at": ["left", "bottom"], "flipX": true}]})"))
      << bakery.said();
  // The window is 640 by 1136. Part 1 is 640 - 40 = 600 wide with its centre at (320, 1136 - 50),
  // so its corner is (20, 1036). The button counts from that parent: its centre is at x 20 + 10
  // and y 1086 + 5, less half of 20 by 10. Its leading slash keeps "folder" from being put before
  // the path.
  Layout* layout = load("a.csb");
  EXPECT_EQ(layout->part(1)->worldBox(), Rect(20, 1036, 600, 100));
  EXPECT_EQ(layout->part<Button>(1, 2)->worldBox(), Rect(20, 1086, 20, 10));
  EXPECT_EQ(layout->part(3)->worldBox(), Rect(0, 0, 200, 30));
  EXPECT_TRUE(layout->part<Sprite>(3)->flippedX());
}

TEST_F(LayoutTest, OneSourceServesEveryThemeAndScreenWithPiecesAndRows) {
  bakery.write("a/a.pieces.json",
               R"({"tile": {"panel": "sky", "size": ["{side}", 5], "with": {"side": 5}}})");
  ASSERT_TRUE(bake(R"({"bake": "{theme}/a_{screen}.csb", "children": [
    {"use": "tile", "firstTag": 7, "each": [
      [1, {"ipad": 2, "else": 3}], {"with": {"side": 9}}, {"only": "night"}]}]})"))
      << bakery.said();
  Layout* day = load("meadow/a_iph4.csb");
  Layout* night = load("night/a_ipad.csb");
  // The "each" entries take tags 7, 8 and 9 from firstTag on. The third is for the night theme, so
  // the day layout has no child 9.
  EXPECT_EQ(day->part(7)->position(), Vec2(1, 3));
  EXPECT_EQ(night->part(7)->position(), Vec2(1, 2));
  EXPECT_EQ(day->part(7)->width(), 5);
  EXPECT_EQ(day->part(8)->width(), 9);
  EXPECT_FALSE(day->child(9));
  EXPECT_EQ(day->part<Panel>(7)->background().color, Color::hex(0x112233));
  // Night's sky refers to --ink, which its style sheet defines after the use.
  EXPECT_EQ(night->part<Panel>(9)->background().color, Color::hex(0x445566));
}

TEST_F(LayoutTest, OneFileForEveryScreenIsReadInTheFormThatTheScreenChoosesWhereItDiffers) {
  ASSERT_TRUE(bake(R"({"bake": "b/a.csb", "children": [
    {"tag": 1, "at": [{"iph4": 1, "ipad": 2, "else": 3}, 0]}, {"tag": 2, "only": "ipad"}]})"))
      << bakery.said();
  // No suffix and _iph5 both fall to "else", giving 3. The name stays the one asked for, whichever
  // form was read.
  for (const auto& [suffix, x, onlyHere] :
       {std::tuple{"", 3, false}, {"_iph5", 3, false}, {"_iph4", 1, false}, {"_ipad", 2, true}}) {
    Layout::setScreenSuffix(suffix);
    Layout* layout = load("b/a.csb");
    EXPECT_EQ(layout->part(1)->position().x, x) << suffix;
    EXPECT_EQ(layout->child(2) != nullptr, onlyHere) << suffix;
    EXPECT_EQ(layout->name(), "b/a.csb");
  }
  EXPECT_FALSE(files().exists("b/a_iph5.csb"));
}

TEST_F(LayoutTest, AMistakeInASourceStopsTheBakeAndIsNamed) {
  // Each word must occur in what the bakery says, so that the message leads to the faulty entry.
  // The last source has key times that run backwards, 9 before 3.
  const std::pair<std::string, std::string> mistakes[] = {
      {R"({"tga": 1})", "tga"},
      {R"({"at": ["top", 0]})", "top"},
      {R"({"use": "nothing"})", "nothing"},
      {R"({"use": "self"})", "itself"},
      {R"({"sprite": "{hat}.png"})", "hat"},
      {R"({"panel": "mauve"})", "mauve"},
      {R"({"keys": {"x": "9:0  3:1"}})", "9:0"},
  };
  for (const auto& [part, word] : mistakes) {
    EXPECT_FALSE(
        bake(R"({"bake": "a.csb", "pieces": {"self": {"use": "self"}}, "children": [)" + part + "]}"));
    EXPECT_THAT(bakery.said(), HasSubstr(word));
  }
}

TEST_F(LayoutTest, AClipEndsOnItsLastFrameAndItsCallbackMayGoOnOrRemoveTheLayout) {
  ASSERT_TRUE(bake(kSliding)) << bakery.said();
  // The Ref keeps the layout alive after its own callback removes it, for the last check on
  // parent().
  const Ref<Layout> layout = load("a.csb");
  layout->play("out", [] { ADD_FAILURE() << "a replaced callback ran"; });
  // Playing again drops the earlier callback. This one starts "back" from inside the end of "out",
  // and the 10 frames of "back" are counted from there: still on the scene after 9, gone after 10.
  layout->play("out", [&] { layout->play("back", [&] { layout->removeFromParent(); }); });
  steps(20);
  EXPECT_NEAR(layout->part(1)->x(), 200, 0.1);
  steps(10);
  EXPECT_EQ(layout->part(1)->x(), 300);
  EXPECT_EQ(layout->part(1)->scaleY(), 1);
  steps(9);
  EXPECT_TRUE(layout->parent());
  steps(1);
  EXPECT_FALSE(layout->parent());
}

TEST_F(LayoutTest, ALoopGoesRoundUntilAFrameIsHeld) {
  ASSERT_TRUE(bake(kSliding)) << bakery.said();
  Layout* layout = load("a.csb");
  layout->loop(layout->allFrames());
  // The whole range is 40 frames, so 60 steps end on frame 20 of the second round.
  steps(40 + 20);
  EXPECT_NEAR(layout->part(1)->x(), 200, 0.1);
  layout->hold(30);
  steps(5);
  EXPECT_EQ(layout->part(1)->x(), 300);
}

TEST_F(LayoutTest, AMissingPartIsAProblemButNoCrash) {
  ASSERT_TRUE(bake(kSliding)) << bakery.said();
  // The pointer can be used although part 1 has no child 5. The lookup reports the path it tried,
  // and the object it returns counts as not visible.
  Button* missing = load("a.csb")->part<Button>(1, 5);
  steps(1);
  EXPECT_FALSE(missing->visibleWithAncestors());
  EXPECT_THAT(takeProblems(), ElementsAre(HasSubstr("a.csb > 1 > 5")));
}

}  // namespace
}  // namespace mv
