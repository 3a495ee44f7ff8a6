/*
 * Plays the gun game, whose own key opens nothing but a black screen, through a subclass that adds
 * the score bar, the player, the touches and the updates. wake puts such a game into an empty
 * scene with the given places for enemies, measured from the window's centre. The tests then tap
 * enemies to score, or an empty corner to miss.
 */
#include <set>

#include "engine/base/Log.h"
#include "games/action/twin_guns/GunFuLayer.h"
#include "shell/play/ResurrectionLayer.h"
#include "tests/support/GameTest.h"

namespace mv::twin_guns {
namespace {

constexpr Vec2 kNobodyThere{5, 5};

class WokenGame : public GunFuLayer {
 public:
  explicit WokenGame(std::vector<Vec2> places) {
    addScoreBar();
    player_ = addChildAt(make<GunRole>(kRolePicture, GunRole::Kind::Gunman), windowCentre());
    slotOffsets_ = std::move(places);
    listen({.began = [this](const Touch& touch) { return onTouchBegan(touch); }});
    startUpdates();
  }

  // Hands update a whole second at once, so that a test can bring on waves without playing time.
  void sendWave() { update(1); }
};

class TwinGunsTest : public GameTest {
 protected:
  TwinGunsTest() {
    setLogSink([](std::string_view) {});
  }
  // The sink is not part of the game, so it would outlast the test if it were not reset.
  ~TwinGunsTest() override { setLogSink({}); }

  // Under a listed game's key, since the score bar and the result screen need its record.
  WokenGame* wake(std::vector<Vec2> places = {
                      {-220, 240}, {-220, 0}, {-220, -240}, {220, 240}, {220, 0}, {220, -240}}) {
    begin("Stack");
    auto* game = emptyScene().addChild(make<WokenGame>(std::move(places)));
    seconds(1);  // for the bar's opening curtain
    return game;
  }

  std::vector<GunRole*> enemies() {
    std::vector<GunRole*> roles = findAll<GunRole>();
    // An enemy's tag is the number of its place, and the player has none.
    std::erase_if(roles, [](GunRole* role) { return role->tag() == kNoTag; });
    return roles;
  }
};

TEST_F(TwinGunsTest, ItsKeyOpensABlackScreenOnWhichNothingHappens) {
  auto* game = startGame<GunFuLayer>("GunFu");
  tap(windowCentre());
  seconds(4);
  ASSERT_EQ(game->childCount(), 1);
  EXPECT_EQ(game->childAt(0)->color(), kBlack);
}

TEST_F(TwinGunsTest, HitsScoreAndEitherWayOfLosingIsFollowedByAnOffer) {
  wake();
  for (int hit = 0; hit < 10; ++hit) {
    ASSERT_TRUE(waitUntil([&] { return !enemies().empty(); }));
    // Taken before the tap, which may remove the enemy.
    const Vec2 aim = enemies().front()->position() - windowCentre();
    tap(enemies().front());
    const Node* gun = find<GunRole>()->childAt(aim.x < 0 ? 0 : 1);
    // Rotation runs clockwise, hence the minus. Tangents repeat every half turn, so one check
    // serves both guns: an aim of -220,240 gives about -1.09 on either side.
    EXPECT_NEAR(std::tan(-toRadians(gun->rotation())), aim.y / aim.x, 0.01);
  }
  EXPECT_EQ(score(), 30);
  review("twin-guns");

  // Three misses lose a life. The second round shows that the count starts again after a continue.
  for (int life = 0; life < 2; ++life) {
    tap(kNobodyThere);
    tap(kNobodyThere);
    seconds(0.6f);
    ASSERT_FALSE(continueIsOffered());
    tap(kNobodyThere);
    seconds(0.6f);
    ASSERT_TRUE(continueIsOffered());
    acceptContinue();
  }

  // Nobody taps now, so this offer comes from the enemies' fire.
  ASSERT_TRUE(waitFor<ResurrectionLayer>());
  seconds(2);
  EXPECT_EQ(findAll<ResurrectionLayer>().size(), 1u) << "the other enemies fired too";
  declineContinue();
  expectResult();
}

TEST_F(TwinGunsTest, EachPlaceHoldsOneEnemyAndATapTakesOnlyTheOldest) {
  WokenGame* game = wake(std::vector<Vec2>(6, {200, 0}));
  for (int wave = 0; wave < 10; ++wave) game->sendWave();
  std::multiset<int> places;
  for (GunRole* enemy : enemies()) places.insert(enemy->tag());
  // Ten waves meet six places, and a multiset would show any place that was filled twice.
  EXPECT_THAT(places, testing::ElementsAre(0, 1, 2, 3, 4, 5));

  const Ref<GunRole> oldest = enemies().front();
  // All six enemies stand on this one spot, so the tap touches them all.
  tap(windowCentre() + Vec2(200, 0));
  EXPECT_FALSE(oldest->parent());
  EXPECT_EQ(enemies().size(), 5u);
}

}  // namespace
}  // namespace mv::twin_guns
