/*
 * Proves by search that the cave's layouts can be flown in whatever order they come. SetUp() loads
 * every layout once, and pilotFor() lays two of them end to end in a CavePilot, wherever their
 * nodes really are. The tests then ask which states the pilot can reach, with a wider clearance
 * than the pilot in the game test uses.
 */
#include "tests/games/action/CavePilot.h"
#include "tests/support/AppTest.h"

namespace mv::cave_copter {
namespace {

constexpr float kWidth = HellyCopterCSB::kWidth;
// Added on both sides, it makes the pilot's box 115 by 130 px instead of 65 by 80.
constexpr float kClearance = 25;  // px to spare on every side

class CaveLayoutTest : public AppTest {
 protected:
  void SetUp() override {
    Scene& cave = emptyScene();
    for (int number = 1; number <= HellyCopterCSB::kLayouts; ++number) {
      sections.push_back(cave.addChild(HellyCopterCSB::create(number, false)));
    }
  }

  static CavePilot pilotFor(const HellyCopterCSB& first, const HellyCopterCSB& second) {
    CavePilot pilot(kClearance);
    pilot.see(first, {});
    pilot.see(second, {kWidth, 0});
    return pilot;
  }

  static std::vector<Copter> near(std::vector<Copter> copters, float y, float distance) {
    std::erase_if(copters, [&](const Copter& copter) { return std::abs(copter.position.y - y) > distance; });
    return copters;
  }

  std::vector<HellyCopterCSB*> sections;
};

TEST_F(CaveLayoutTest, RoofAndFloorAreSolidFromTheFlightPathToTheEdgeOfTheTallestScreen) {
  for (const HellyCopterCSB* section : sections) {
    const CavePilot pilot = pilotFor(*section, *section);
    for (int x = 0; x <= kWidth; x += 4) {
      // Heights count from the middle of the section, so this samples the inner and outer end of
      // the roof and of the floor.
      for (const int y : {-590, -355, 355, 590}) {
        ASSERT_TRUE(std::ranges::any_of(pilot.obstacles(),
                                        [&](const Rect& box) {
                                          return box.contains({x, y});
                                        }))
            << section->root().name() << " is open at " << x << ", " << y;
      }
    }
  }
}

// Whoever enters within this band, even at full speed, can leave within it: so sections join in any order.
TEST_F(CaveLayoutTest, EverySectionLeadsFromAnywhereInTheCommonOpeningBackIntoIt) {
  constexpr int kBand = 80;
  for (const HellyCopterCSB* section : sections) {
    // The second section matters even though the search ends at the joint, because the box around
    // the helicopter reaches beyond it.
    const CavePilot pilot = pilotFor(*section, *sections.front());
    for (int y = -kBand; y <= kBand; y += 40) {
      for (const bool climbing : {false, true}) {
        Copter copter;
        copter.setFinger(climbing);
        for (int i = 0; i < 30; ++i) copter.step();  // up to full speed
        // Set after the 30 steps, so that they leave only their speed behind and not the way they
        // covered.
        copter.position = {0, y};
        EXPECT_FALSE(near(pilot.reach({copter}, kWidth), 0, kBand).empty())
            << section->root().name() << " from " << y << (climbing ? ", climbing" : ", sinking");
      }
    }
  }
}

TEST_F(CaveLayoutTest, EveryPickUpCanBeTakenWhateverSectionFollows) {
  for (const HellyCopterCSB* section : sections) {
    for (const int tag : {HellyCopterCSB::kFirstPickUpTag, HellyCopterCSB::kLastPickUpTag}) {
      const Vec2 place = section->root().child(tag)->position();
      // Keeps the states that arrive 25 px before the pick-up within 30 px of a height just above
      // it. They are the starting points below, so taking the pick-up must not lead into a dead
      // end.
      const auto takers =
          near(pilotFor(*section, *section).reach({Copter{}}, place.x - 25), place.y + 10, 30);
      for (const HellyCopterCSB* next : sections) {
        EXPECT_FALSE(pilotFor(*section, *next).reach(takers, 2 * kWidth).empty())
            << section->root().name() << " " << tag << ", then " << next->root().name();
      }
    }
  }
}

TEST_F(CaveLayoutTest, AContinueStartsWithARunUpOfMoreThanHalfASecond) {
  for (const HellyCopterCSB* section : sections) {
    const Vec2 start = section->respawnPoint();
    // A box from 42 px behind the start, 130 px up and down, and as long as 40 steps of flight,
    // which is two thirds of a second.
    const Rect runUp{start.x - 42, start.y - 130, 66 + 40 * Flight::kForwardSpeed, 260};
    for (const HellyCopterCSB* next : sections) {
      SCOPED_TRACE(section->root().name() + ", then " + next->root().name());
      const CavePilot pilot = pilotFor(*section, *next);
      EXPECT_TRUE(
          std::ranges::none_of(pilot.obstacles(), [&](const Rect& box) { return box.intersects(runUp); }));
      Copter copter{.position = start};
      // The first beat is flown with the finger down, as a flight begins with a touch. From there
      // some way must lead to the end of the second section.
      EXPECT_TRUE(pilot.fly(copter, true) && !pilot.reach({copter}, 2 * kWidth).empty());
    }
  }
}

TEST_F(CaveLayoutTest, ASectionWithoutAnAnchorContinuesFromItsMiddle) {
  // One more than the last layout, so there is nothing to load. The Ref holds the section because
  // no scene does.
  const Ref<HellyCopterCSB> bare(HellyCopterCSB::create(HellyCopterCSB::kLayouts + 1, true));
  EXPECT_EQ(bare->respawnPoint(), Vec2(kWidth / 2, 0));
  EXPECT_THAT(takeProblems(), testing::ElementsAre(testing::HasSubstr("HellyCopter_12")));
}

}  // namespace
}  // namespace mv::cave_copter
