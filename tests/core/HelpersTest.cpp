/*
 * Checks the small helpers that games share: string functions, weighted and shuffled draws, the
 * shake action and the collision of turned boxes. Random helpers are judged by repeated draws and
 * tolerances. The shake and the collision work on nodes that square() adds to the scene.
 */
#include <map>

#include "core/util/Collision.h"
#include "core/util/Numbers.h"
#include "core/util/QMLib.h"
#include "core/util/Roll.h"
#include "core/util/Shake.h"
#include "core/util/ShuffleBag.h"
#include "tests/support/StageTest.h"

namespace mv {
namespace {

using testing::ElementsAre;

class HelpersTest : public StageTest {
 protected:
  // The anchor in the middle makes the given point the centre, so that turning the node does not
  // move it.
  static Node* square(Vec2 centre, float rotation = 0) {
    Node* node = scene().addChildAt(make<Node>(), centre);
    node->setSize({100, 100});
    node->setAnchor({0.5f, 0.5f});
    node->setRotation(rotation);
    return node;
  }
};

TEST_F(HelpersTest, SplitsAndReplaces) {
  // Empty parts are kept at the front and in the middle, but a trailing separator adds none.
  const std::pair<const char*, std::vector<std::string>> splits[] = {{"a-b-c", {"a", "b", "c"}},
                                                                     {"a--c", {"a", "", "c"}},
                                                                     {"a-b-", {"a", "b"}},
                                                                     {"-a", {"", "a"}},
                                                                     {"", {}}};
  for (const auto& [text, parts] : splits) EXPECT_EQ(QMLib::ParseString(text, "-"), parts) << text;
  EXPECT_EQ(QMLib::ReplaceString("aaa", "aa", "b"), "ba");
  // The inserted text is not searched again. Otherwise a replacement that contains its own pattern
  // would not end.
  EXPECT_EQ(QMLib::ReplaceString("aa", "a", "aa"), "aaaa");
  EXPECT_EQ(QMLib::ReplaceString("aa", "", "b"), "aa");
  EXPECT_EQ(QMLib::getTailString("1234567", 4), "4567");
  EXPECT_EQ(QMLib::getTailString("123", 4), "");

  char buffer[8];
  // The result is the 7 characters that fit beside the terminator, not the 11 of the full text as
  // snprintf would return.
  EXPECT_EQ(QMLib::FormatString(buffer, sizeof buffer, "%s%d", "score ", 12345), 7);
  EXPECT_STREQ(buffer, "score 1");
}

TEST_F(HelpersTest, ABagDealsEverythingOnceInEachRound) {
  ShuffleBag bag;
  EXPECT_EQ(bag.Next(), 0);
  bag.Add(7, 2);
  bag.Add(9, 1);
  // A negative count adds nothing, so a round is exactly three draws.
  bag.Add(5, -1);
  std::set<std::vector<int>> orders;
  for (int round = 0; round < 50; ++round) {
    const std::vector dealt{bag.Next(), bag.Next(), bag.Next()};
    EXPECT_THAT(dealt, testing::UnorderedElementsAre(7, 7, 9));
    orders.insert(dealt);
  }
  // Two 7s and a 9 can be dealt in three orders. Fifty rounds make it practically certain that
  // each turns up.
  EXPECT_EQ(orders.size(), 3u);
}

TEST_F(HelpersTest, ARollFavoursItsFirstEntryByOneChance) {
  Roll roll;
  EXPECT_EQ(roll.roll(), 0);
  roll.addAuth(10, 1);
  roll.addAuth(99, 50);
  roll.addAuth(20, 1);
  // After the removal two entries with weight 1 remain. The extra chance gives the first 2 of 3,
  // so about 2000 of 3000 draws.
  roll.remove(99);
  std::map<int, int> counts;
  for (int i = 0; i < 3000; ++i) ++counts[roll.roll()];
  EXPECT_NEAR(counts[10], 2000, 100);
  EXPECT_EQ(counts[10] + counts[20], 3000);
}

TEST_F(HelpersTest, ARandomNumberLeavesOutItsUpperBound) {
  std::set<int> drawn;
  for (int i = 0; i < 200; ++i) drawn.insert(getRandomNumber(2, 5));
  EXPECT_THAT(drawn, ElementsAre(2, 3, 4));
}

TEST_F(HelpersTest, AShakeGrowsAndAlwaysPutsTheNodeBack) {
  Node* node = square({100, 100});
  node->run(Shake::createWithStrength(1, 10, 0));
  float widest = 0;
  for (int step = 1; step < 60; ++step) {
    steps(1);
    // The reach grows in proportion to time: at step 30 of 60 the node may be at most 5 away. The
    // strength in y is 0, so y stays exact.
    EXPECT_LE(std::abs(node->x() - 100), 10.f * step / 60);
    EXPECT_EQ(node->y(), 100);
    widest = std::max(widest, std::abs(node->x() - 100));
  }
  EXPECT_GT(widest, 5);
  steps(1);
  EXPECT_EQ(node->position(), Vec2(100, 100));

  node->run(Shake::create(1, 10));
  steps(30);
  // Stopping half way must also restore the position, or each interrupted shake would leave the
  // node displaced.
  node->stopAllActions();
  EXPECT_EQ(node->position(), Vec2(100, 100));
}

TEST_F(HelpersTest, BoxesCollideAfterShrinkingAndTurning) {
  struct Case {
    Vec2 offset;
    float rotation;
    float inset;
    bool collides;
  };
  // Touching edges count as a hit, hence true at exactly 100. A box turned by 45 degrees reaches
  // 70.7 to the side, so with the other's 50 the limit is 120.7, between 120 and 121. At 100 both
  // ways the bounding boxes overlap but the shapes do not. With an inset of 10 the first box
  // reaches from -40 to 30. The turned box at 69 begins at 29 and touches it, and at 71 it begins
  // at 31.
  const Case cases[] = {
      {{90, 0}, 0, 0, true},
      {{90, 0}, 0, 10, false},
      {{100, 0}, 0, 0, true},
      {{120, 0}, 45, 0, true},
      {{121, 0}, 45, 0, false},
      {{100, 100}, 45, 0, false},
      // Turned a quarter clockwise, a box has its bottom (one inset) at the left and its top (two) at the
      // right.
      {{69, 0}, 90, 10, true},
      {{71, 0}, 90, 10, false},
      {{-69, 0}, 90, 10, true},
      {{-71, 0}, 90, 10, false},
  };
  for (const Case& c : cases) {
    const Vec2 inset{c.inset, c.inset};
    const Vec2 centre{300, 300};
    EXPECT_EQ(spriteCollision(square(centre), square(centre + c.offset, c.rotation), inset, inset),
              c.collides)
        << c.offset.x << " away, turned " << c.rotation;
  }
}

}  // namespace
}  // namespace mv
