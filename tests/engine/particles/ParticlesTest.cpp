/*
 * Builds particle effects from small JSON texts written to files, steps time forward and checks
 * counts, pixels and recorded problems. Times and speeds are chosen so that each result can be
 * worked out by hand.
 */
#include "engine/particles/Particles.h"

#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "tests/support/PixelTest.h"

namespace mv {
namespace {

class ParticlesTest : public PixelTest {
 protected:
  // The fields follow a comma inside the JSON object, so they must not be empty. Every call writes
  // a new numbered file.
  Particles* makeEffect(const std::string& fields) {
    const std::string emitter = R"([{"picture": "image/particles/dot.png", )" + fields + "}]";
    return make<Particles>(writeText(std::to_string(++files_) + ".plist", emitter));
  }

 private:
  int files_ = 0;
};

TEST_F(ParticlesTest, EmitsAtItsRateAndRemovesItselfWhenTheLastIsGone) {
  // Held by a Ref, since the effect leaves the scene by itself and is asked for its parent
  // afterwards.
  const Ref<Particles> effect =
      scene().addChild(makeEffect(R"("count": 5, "rate": 20, "duration": 0.5, "life": 1)"));
  effect->removeWhenFinished();
  seconds(0.9f);
  // 5 at the start and 20 a second for 0.5 s make 15. The last is born near 0.5 s and lives until
  // about 1.5 s, between the checks at 1.4 and 1.6.
  EXPECT_EQ(effect->count(), 15);
  seconds(0.5f);
  EXPECT_TRUE(effect->parent());
  seconds(0.2f);
  EXPECT_FALSE(effect->parent());
}

TEST_F(ParticlesTest, MoveWithWhatTheirSpaceSays) {
  for (const auto& [space, expected] : {std::pair{ParticleSpace::Free, Vec2(50, 50)},
                                        {ParticleSpace::Relative, {50, 150}},
                                        {ParticleSpace::Grouped, {150, 150}}}) {
    Node* parent = scene().addChild(make<Node>());
    Particles* effect = parent->addChildAt(makeEffect(R"("count": 1)"), {50, 50});
    effect->setSpace(space);
    // The particle has to be born before the moves: Free then ignores both, Relative follows only
    // the parent, Grouped follows both.
    steps(1);
    parent->setY(100);
    effect->setX(150);
    draw();
    EXPECT_EQ(inkBox().centre(), expected);
    parent->removeFromParent();
  }
}

TEST_F(ParticlesTest, TakeTheGamesColourAndMirror) {
  Particles* effect = scene().addChildAt(
      makeEffect(R"("count": 1, "angle": 0, "speed": 120, "color": 255, "opacity": 0.5)"), {100, 100});
  effect->setStartColor(kRed);
  effect->setScaleX(-1);
  seconds(0.5f);
  draw();
  // 120 a second for 0.5 s is 60, mirrored to the left of 100: the dot lies around 40. Half of 255
  // gives 127.
  EXPECT_THAT(at(42, 100), IsAbout(Color(127, 0, 0)));
}

TEST_F(ParticlesTest, LeaveTheGamesGeneratorsAlone) {
  // The seed is then set to 1, so the same pair must come again. This needs the generators to
  // start the test at that seed too.
  const std::pair untouched{randomBits(), random48()};
  seedRandom(1);
  scene().addChild(makeEffect(R"("rate": 100, "speed": [10, 90])"));
  seconds(1);
  EXPECT_EQ((std::pair{randomBits(), random48()}), untouched);
}

TEST_F(ParticlesTest, AMissingFileIsAProblemAndFinishesAtOnce) {
  EXPECT_TRUE(make<Particles>("no such.plist")->finished());
  EXPECT_THAT(takeProblems(), testing::SizeIs(1));
}

}  // namespace
}  // namespace mv
