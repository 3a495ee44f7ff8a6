/*
 * Checks labels mostly by their drawn pixels: strokes counted along a row, and the box around all
 * ink. Line breaking and UTF-8 decoding are tested directly, without drawing. Most tests show a
 * label at (100, 100), change it and draw again, as pixels are only renewed by draw().
 */
#include "engine/text/Label.h"

#include "engine/text/BitmapLabel.h"
#include "engine/text/TextLayout.h"
#include "engine/text/Utf8.h"
#include "tests/support/PixelTest.h"

namespace mv {
namespace {

class LabelTest : public PixelTest {
 protected:
  Label* show(const std::string& text, float size) {
    return scene().addChildAt(make<Label>(text, size), {100, 100});
  }

  // How often a row of pixels goes from dark to bright.
  int strokesInRow(int y) const {
    // Starts at 1 to have a left neighbour, so a stroke touching the left edge is not counted.
    // Dark, bright, bright, dark, bright gives 2.
    int strokes = 0;
    for (int x = 1; x < drawn().width(); ++x) strokes += at(x - 1, y).r < 128 && at(x, y).r >= 128;
    return strokes;
  }
};

TEST_F(LabelTest, DrawsBothScriptsInOneLineInsideItsBox) {
  const Label* label = show("ll川", 80);
  draw();
  // One stroke for each l and three for 川 make 5. The box has only two upright sides, which gives
  // 2 + 2.
  EXPECT_EQ(strokesInRow(100), 5) << "the box for a missing character would make it 4";
  EXPECT_TRUE(label->box().contains(inkBox().origin()));
  EXPECT_TRUE(label->box().contains({inkBox().right(), inkBox().top()}));
  EXPECT_NEAR(inkBox().centre().y, 100, 4);
}

TEST_F(LabelTest, IsCrispInALargeWindow) {
  show("l", 30);
  draw({1000, 1000});
  int blurred = 0;
  for (int x = 0; x < 1000; ++x) blurred += at(x, 500) != kBlack && at(x, 500) != kWhite;
  EXPECT_EQ(strokesInRow(500), 1);
  // One half-lit pixel is allowed at either edge of the stroke; a small glyph stretched to this
  // window would show more.
  EXPECT_LE(blurred, 2);
}

TEST_F(LabelTest, OutlastsAFullAtlas) {
  Label* label = show("ll", 80);
  // Four sizes of 26 letters crowd the atlas. They lie far from the label, so they add no strokes
  // to the row that is counted.
  for (int size = 200; size < 300; size += 25) {
    label->addChildAt(make<Label>("ABCDEFGHIJKLMNOPQRSTUVWXYZ", size), {0, 1000});
  }
  draw();
  EXPECT_EQ(strokesInRow(100), 2);
  steps(1);
  draw();
  EXPECT_EQ(strokesInRow(100), 2);
}

TEST_F(LabelTest, BreaksLinesWhereAReaderWould) {
  // A width of 0 sets no limit. At 3.1 ems three full-width characters fit, but 。 may not begin a
  // line, so 三 moves down with it. At 0.1 not even one W fits, and each line still takes one.
  const struct {
    const char* text;
    float ems;
    std::vector<std::u32string> lines;
  } cases[] = {{"one two three", 4.5f, {U"one two", U"three"}}, {"a\n\nb", 0, {U"a", U"", U"b"}},
               {"一二三四五", 3.1f, {U"一二三", U"四五"}},      {"一二三。四", 3.1f, {U"一二", U"三。四"}},
               {"一二word", 3.1f, {U"一二", U"word"}},          {"WWW", 0.1f, {U"W", U"W", U"W"}}};
  for (const auto& [text, ems, expected] : cases) {
    std::vector<std::u32string> lines;
    for (const auto& line : TextLayout::of(text, ems).lines) {
      lines.emplace_back();
      for (const auto& letter : line.letters) lines.back() += letter.character;
    }
    EXPECT_EQ(lines, expected) << text;
  }
}

TEST_F(LabelTest, NeverOverflowsTheRoomItWasGiven) {
  Label* label = show("Hi", 40);
  label->shrinkToFit(120);
  EXPECT_EQ(label->shownFontSize(), 40);
  label->setText("A much longer text");
  EXPECT_NEAR(label->width(), 120, 0.01);

  label->shrinkToFit(0);
  // Centred on (100, 100), the box spans 50 to 150 across and 70 to 130 upwards, which gives the
  // bounds checked below.
  label->setFixedSize({100, 60});
  label->setAlignment(Align::Right, VerticalAlign::Bottom);
  draw();
  EXPECT_GT(label->lineCount(), 1);
  EXPECT_GE(inkBox().left(), 50);
  EXPECT_LE(inkBox().top(), 130);
  EXPECT_NEAR(inkBox().right(), 150, 2);
}

TEST_F(LabelTest, ShadowLiesAtItsOffset) {
  Label* label = show("l", 60);
  draw();
  const Rect plain = inkBox();
  label->setShadow({kRed}, {20, -5});
  draw();
  // The shadow is a copy moved 20 right and 5 down, so the ink grows by just that much and its
  // lower edge drops by 5.
  EXPECT_EQ(inkBox(), Rect(plain.x, plain.y - 5, plain.width + 20, plain.height + 5));
  EXPECT_EQ(at(plain.centre().x + 20, 100), kRed);
}

TEST_F(LabelTest, BrokenUtf8IsReplaced) {
  // The literal is split because b is a hex digit and would join the escape before it. The byte ff
  // gives one replacement, the unfinished e4 b8 one per byte, and the last e4 one more.
  EXPECT_EQ(decodeUtf8("a\xff\xe4\xb8"
                       "b中\xe4"),
            U"a\ufffd\ufffd\ufffdb中\ufffd");
}

TEST_F(LabelTest, BitmapLabelsPickTheirCells) {
  Node* mapped = scene().addChildAt(make<BitmapLabel>("2x1", quarters(), Size(20, 20), '0'), {100, 100});
  draw();
  // Two cells of 20: the x has no cell and takes no room. The cells span 80 to 120, with centres
  // at 90 and 110.
  EXPECT_EQ(mapped->size(), Size(40, 20));
  EXPECT_EQ(at(90, 100), kBlue);
  EXPECT_EQ(at(110, 100), kGreen);

  const std::string font =
      writeText("font.fnt", R"({"characters": "7.", "advance": 18, "narrow": {".": 6}, "picture": ")" +
                                quarters() + "\"}");
  // 18 + 6 + 18 = 42, the dot using its narrow advance.
  EXPECT_EQ(make<BitmapLabel>("7.7", font)->size(), Size(42, 40));
}

}  // namespace
}  // namespace mv
