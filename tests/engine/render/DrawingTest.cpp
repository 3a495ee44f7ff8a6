/*
 * Draws small scenes and reads the pixels back, so each expectation is a colour at a point or the
 * box around everything not background. Points count from the lower left, with y growing upwards.
 * Most pictures are flat colours or the 40 by 40 quarters: red and green above, white at the lower
 * right. Scenes are changed and drawn again within a test, so later checks build on the state left
 * by earlier ones.
 */
#include "engine/base/Files.h"
#include "engine/nodes/Clipping.h"
#include "engine/nodes/ColorLayer.h"
#include "engine/nodes/DrawNode.h"
#include "engine/nodes/FrameAnimation.h"
#include "engine/nodes/MotionStreak.h"
#include "engine/nodes/NineSlice.h"
#include "engine/nodes/Progress.h"
#include "engine/render/Canvas.h"
#include "engine/render/OffscreenTarget.h"
#include "engine/render/Renderer.h"
#include "engine/render/Snapshot.h"
#include "engine/render/TextureCache.h"
#include "engine/render/Window.h"
#include "tests/support/PixelTest.h"

namespace mv {
namespace {

// Clips its subtree to a box given in scene coordinates, whatever its own placement. The pop after
// the visit restores the outer clip for the siblings that follow.
struct ScissorNode : Node {
  explicit ScissorNode(const Rect& box) : windowBox(box) {}

  void visit(Canvas& canvas, const Placement& parent) const override {
    canvas.pushScissor(windowBox);
    Node::visit(canvas, parent);
    canvas.popScissor();
  }

  Rect windowBox;
};

using Drawing = PixelTest;

TEST_F(Drawing, SpriteIsUprightTintedAndBlended) {
  Sprite* sprite = scene().addChildAt(make<Sprite>(quarters()), {100, 100});
  draw();
  EXPECT_EQ(inkBox(), Rect(80, 80, 40, 40));
  EXPECT_EQ(at(90, 110), kRed);
  EXPECT_EQ(at(110, 90), kWhite);

  scene().addChild(make<ColorLayer>(kBlue), -1);
  sprite->setColor({200, 100, 0});
  sprite->setOpacity(128);
  draw();
  // White tinted to 200, 100, 0 at 128 of 255 gives 100 and 50; the blue behind adds 255 * 127 /
  // 255 = 127.
  EXPECT_THAT(at(110, 90), IsAbout(Color(100, 50, 127)));
  EXPECT_THAT(at(90, 110), IsAbout(Color(100, 0, 127)));
}

TEST_F(Drawing, FlipsRectanglesAndSizesDoNotStretchThePicture) {
  Sprite* sprite = scene().addChildAt(make<Sprite>(quarters()), {100, 100});
  sprite->setFlippedX(true);
  sprite->setSize({100, 100});
  draw();
  // The size only moves the centred anchor: the corner goes to 100 - 50 = 50, and the picture
  // stays 40 wide.
  EXPECT_EQ(inkBox(), Rect(50, 50, 40, 40));
  EXPECT_EQ(at(55, 85), kGreen);

  sprite->setFlippedX(false);
  sprite->setTextureRect({0, 0, 100, 10});
  draw();
  EXPECT_EQ(inkBox(), Rect(50, 95, 100, 10));
  // x 140 is column 90 of the rectangle. Clamped, it reads column 39, which is green; tiled, 90 -
  // 80 = 10, which is red.
  EXPECT_EQ(at(140, 100), kGreen) << "past the edge, the edge repeats";
  sprite->texture()->setTiles(true);
  draw();
  EXPECT_EQ(at(140, 100), kRed);
}

TEST_F(Drawing, ChildrenTakeTheirParentsVisibilityButItsOpacityAndColourOnlyOnRequest) {
  Node* parent = scene().addChild(make<ColorLayer>(kWhite, 255, Size(20, 20)));
  parent->addChildAt(make<ColorLayer>(kWhite, 255, Size(20, 20)), {100, 0});
  parent->setOpacity(0);
  parent->setColor(kRed);
  draw();
  EXPECT_EQ(at(10, 10), kBlack);
  // An opacity of 0 must not end the visit early, as the child still shows in full.
  EXPECT_EQ(at(110, 10), kWhite);

  parent->setPassesOpacity(true);
  parent->setPassesColor(true);
  parent->setOpacity(128);
  draw();
  EXPECT_THAT(at(110, 10), IsAbout(Color(128, 0, 0)));

  // Full opacity again, so only the visibility can turn the child black.
  parent->setOpacity(255);
  parent->setVisible(false);
  draw();
  EXPECT_EQ(at(110, 10), kBlack);
}

TEST_F(Drawing, LaterAndHigherChildrenCoverTheRestAndNegativeZLiesBehindTheParent) {
  Node* parent = scene().addChild(make<ColorLayer>(kRed, 255, Size(40, 40)));
  parent->addChild(make<ColorLayer>(kGreen, 255, Size(60, 60)), -1);
  parent->addChild(make<ColorLayer>(kBlue, 255, Size(30, 30)), 2);
  parent->addChild(make<ColorLayer>(kWhite, 255, Size(30, 30)), 1);
  // Equal z goes by the order of adding, so this covers the blue at (5, 5). At (15, 15) blue wins
  // over white, which was added later but has a lower z.
  parent->addChild(make<ColorLayer>(kGreen, 255, Size(10, 10)), 2);
  draw();
  EXPECT_EQ(at(5, 5), kGreen);
  EXPECT_EQ(at(15, 15), kBlue);
  EXPECT_EQ(at(35, 35), kRed);
  EXPECT_EQ(at(50, 50), kGreen);
}

TEST_F(Drawing, ASwappedPictureSetsTheSizeAndRectangleAndKeepsTintAndAnchor) {
  Sprite* sprite = scene().addChildAt(make<Sprite>(quarters(), Rect(0, 0, 0, 20)), {100, 100});
  EXPECT_EQ(sprite->size(), Size(0, 20));
  // With the anchor in the corner, the new picture must grow from (100, 100) exactly.
  sprite->setAnchor({0, 0});
  sprite->setColor({255, 0, 0});
  draw();
  EXPECT_EQ(inkBox(), Rect()) << "a rectangle 0 wide shows nothing";

  sprite->setPicture(writePicture("wide.png", Bitmap(20, 10, Pixel::of({kWhite, 255}))));
  EXPECT_EQ(sprite->size(), Size(20, 10));
  draw();
  EXPECT_EQ(inkBox(), Rect(100, 100, 20, 10));
  EXPECT_EQ(at(110, 105), kRed);
}

TEST_F(Drawing, OneTextureIsOneDrawCall) {
  const std::string picture = quarters();
  // Each sprite has another opacity, which must not split the batch.
  for (int i = 0; i < 50; ++i) scene().addChild(make<Sprite>(picture))->setOpacity(i + 1);
  EXPECT_EQ(countDrawCalls(), 2) << "the background and the sprites";
}

TEST_F(Drawing, ScissorsNestAndFollowTheLetterbox) {
  Node* outer = scene().addChild(make<ScissorNode>(Rect(50, 50, 100, 100)));
  outer->addChild(make<ScissorNode>(Rect(100, 0, 100, 100)))->addChild(make<ColorLayer>(kRed));
  scene().addChild(make<ColorLayer>(kGreen, 255, Size(10, 10)));
  // The scene is drawn at twice its size with bars of 100 pixels left and right. The boxes meet in
  // x 100 to 150 and y 50 to 100, which is pixels 300 to 400 by 100 to 200.
  draw({600, 400});
  EXPECT_EQ(at(300, 100), kRed);
  EXPECT_EQ(at(399, 199), kRed);
  // One pixel beyond each of the four edges.
  for (const auto& [x, y] : {std::pair{299, 100}, {300, 99}, {400, 199}, {399, 200}})
    EXPECT_EQ(at(x, y), kBlack);
  // The sibling lies outside both boxes, so it shows only if the scissors were popped.
  EXPECT_EQ(at(100, 0), kGreen);
  EXPECT_NE(at(99, 0), kGreen);
}

TEST_F(Drawing, StencilLetsThroughOnlyWhatIsAboveItsThreshold) {
  Bitmap stencil(40, 40, Pixel::of({kWhite, 100}));
  // The left half has alpha 160 and the right half 100, on either side of the threshold.
  for (int row = 0; row < 40; ++row) std::fill_n(&stencil.at(0, row), 20, Pixel::of({kWhite, 160}));
  const std::string picture = writePicture("stencil.png", stencil);
  for (const auto& [x, color] : {std::pair{50, kRed}, {150, kGreen}}) {
    Node* clip = scene().addChildAt(make<ClippingNode>(make<Sprite>(picture)), {x, 100});
    // Undoes the clip's position, so the layer covers the whole scene and the stencil alone
    // decides what shows.
    clip->addChildAt(make<ColorLayer>(color), {-x, -100});
  }
  scene().addChildAt(make<ColorLayer>(kBlue, 255, Size(10, 10)), {90, 90});
  draw();
  // The stencils cover 30 to 70 and 130 to 170; their left halves show, so the ink runs from 30 to
  // 150.
  EXPECT_EQ(inkBox(), Rect(30, 80, 120, 40));
  EXPECT_EQ(at(40, 100), kRed) << "the first mask is gone when the second is drawn";
  EXPECT_EQ(at(60, 100), kBlack);
  EXPECT_EQ(at(140, 100), kGreen);
  EXPECT_EQ(at(95, 95), kBlue);
}

// It draws on whatever frame is there, and then the frame is painted again from what the driver holds.
TEST_F(Drawing, TheMaskRehearsalLeavesNoTrace) {
  const std::string picture = writePicture("disc.png", Bitmap(20, 20, Pixel::of({kWhite})));
  scene().addChildAt(make<ColorLayer>(kRed, 255, Size(4, 4)), {0, 0});
  Node* clip = scene().addChildAt(make<ClippingNode>(make<Sprite>(picture)), {100, 100});
  clip->addChildAt(make<ColorLayer>(kGreen), {-100, -100});
  draw();
  EXPECT_EQ(inkBox(), Rect(0, 0, 110, 110));

  Renderer& renderer = Window::any()->renderer();
  const OffscreenTarget target({200, 200});
  renderer.prepareMasks();
  renderer.repaint();
  // Rehearsed both before and after the repaint, so a trace left by either would be in the pixels
  // read next.
  renderer.prepareMasks();
  const Bitmap again = target.read();
  for (const auto& [x, y] : {std::pair{0, 0}, {2, 2}, {100, 100}, {50, 50}, {150, 150}}) {
    // The bitmap's row 0 is the top one, so y is turned over: 2 becomes 197.
    EXPECT_EQ(again.at(x, again.height() - 1 - y).color(), at(x, y)) << x << ", " << y;
  }
}

TEST_F(Drawing, ProgressShowsItsShare) {
  auto* ring = scene().addChildAt(make<RadialProgress>(quarters()), {100, 100});
  ring->setPercent(25);
  draw();
  // A quarter runs clockwise from the top and so fills the upper right; reversed, a half fills the
  // left side.
  EXPECT_EQ(inkBox(), Rect(100, 100, 20, 20));
  EXPECT_EQ(at(110, 110), kGreen);
  ring->setReversed(true);
  ring->setPercent(50);
  draw();
  EXPECT_EQ(inkBox(), Rect(80, 80, 20, 40));

  ring->removeFromParent();
  auto* bar = scene().addChildAt(make<BarProgress>(quarters()), {100, 100});
  bar->setPercent(25);
  draw();
  EXPECT_EQ(bar->percent(), 25);
  // A quarter of 40 is 10, filled from the left.
  EXPECT_EQ(inkBox(), Rect(80, 80, 10, 40));
}

TEST_F(Drawing, NineSliceKeepsItsCorners) {
  Bitmap frame(30, 30, Pixel::of({kWhite}));
  for (int row = 0; row < 5; ++row) std::fill_n(&frame.at(0, row), 5, Pixel::of({kRed}));
  scene().addChildAt(make<NineSlice>(writePicture("frame.png", frame), Size(180, 100)), {100, 100});
  draw();
  EXPECT_EQ(inkBox(), Rect(10, 50, 180, 100));
  // The frame spans 10 to 190 by 50 to 150. Its 5 by 5 corner stays unstretched at x 10 to 14 and
  // y 145 to 149, so the next points right and below are white.
  EXPECT_EQ(at(14, 145), kRed);
  EXPECT_EQ(at(15, 145), kWhite);
  EXPECT_EQ(at(14, 144), kWhite);
}

TEST_F(Drawing, DrawNodeHasLinesAndPolygonsUntilCleared) {
  auto* node = scene().addChild(make<DrawNode>());
  node->addLine({10, 150}, {190, 150}, 6, {kRed});
  node->addPolygon(std::array<Vec2, 4>{{{0, 0}, {50, 0}, {50, 50}, {0, 50}}}, {kGreen, 128});
  draw();
  // A width of 6 reaches 3 to each side of y 150, so 151 is covered and 154 is not.
  EXPECT_EQ(at(100, 151), kRed);
  EXPECT_EQ(at(100, 154), kBlack);
  EXPECT_THAT(at(5, 45), IsAbout(Color(0, 128, 0)));
  node->clear();
  draw();
  EXPECT_EQ(inkBox(), Rect());
}

TEST_F(Drawing, StreakTrailsItsPositionAndFades) {
  auto* streak = scene().addChild(make<MotionStreak>(quarters(), MotionStreak::Style{0.5f, 3, 10}));
  // Steps taken before the first position must leave no trail from the origin: the box below
  // starts at 50.
  steps(3);
  for (int x = 50; x <= 150; x += 20) {
    streak->setPosition({x, 100});
    steps(1);
  }
  draw();
  EXPECT_EQ(inkBox(), Rect(50, 95, 100, 10));
  // Longer than the 0.5 s a piece of the trail lasts.
  seconds(0.6f);
  draw();
  EXPECT_EQ(inkBox(), Rect());
}

TEST_F(Drawing, FramesFollowEachOtherAndTheLastStays) {
  Sprite* sprite = scene().addChild(make<Sprite>());
  sprite->run(animateFrames(0.1f, quarters(), stripOf(4, {10, 40})));
  seconds(0.15f);
  // At 0.15 s the second 0.1 s frame is showing, at x 10. All four are over after 0.4 s, and the
  // last, at x 30, remains.
  EXPECT_EQ(sprite->textureRect(), Rect(10, 0, 10, 40));
  seconds(1);
  EXPECT_EQ(sprite->textureRect(), Rect(30, 0, 10, 40));
}

TEST_F(Drawing, ALooseNodeIsSavedAsJpeg) {
  Node* card = make<ColorLayer>(Color(40, 120, 200));
  // The card has no parent, and the fraction of 64.9 is cut off, not rounded.
  ASSERT_TRUE(saveAsJpeg(*card, {64.9f, 32}, "card.jpg"));
  // The two bytes that open every JPEG.
  EXPECT_THAT(*files().read(files().writablePath("card.jpg")), testing::StartsWith("\xff\xd8"));
  const Texture* saved = textures().load(files().writablePath("card.jpg"));
  EXPECT_EQ(saved->size(), Size(64, 32));
  // JPEG is lossy, so the colour is only about the same.
  EXPECT_THAT(saved->firstPixel(), IsAbout(Color(40, 120, 200)));
  EXPECT_FALSE(saveAsJpeg(*card, {64, 32}, "no such folder/card.jpg"));
}

}  // namespace
}  // namespace mv
