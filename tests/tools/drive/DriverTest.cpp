/*
 * Two sets of tests run the app without a person at it. The first sends text commands to a Driver
 * and checks its JSON answers and what they did to the scene, the clock and the logs. The second
 * calls the harness's own methods for restarting, playing, finding and touching. Both use a sprite
 * that can be dragged, whose place and count of releases show which touches arrived.
 */
#include "tools/drive/Driver.h"

#include "engine/base/Files.h"
#include "engine/base/Json.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/nodes/Sprite.h"
#include "engine/store/Store.h"
#include "tests/support/AppTest.h"

namespace mv {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

constexpr const char* kStar = "image/interlude/star.png";

// Follows the finger that holds it.
class Token : public Sprite {
 public:
  // Takes only a touch that begins inside its box. It then moves by the touch's steps and does not
  // jump to the finger, so its final place is its start plus the whole way of the finger.
  Token() : Sprite(kStar) {
    listen({.began = [this](const Touch& touch) { return box().contains(touch.position); },
            .moved = [this](const Touch& touch) { shift(touch.delta()); },
            .ended = [this](const Touch&) { ++releases; }});
  }
  int releases = 0;
};

class DriverTest : public testing::Test {
 protected:
  Json ask(std::string_view command) { return Json::parse(driver.obey(command)); }

  // Declared before the driver, which is built from it: members are initialised in the order of
  // their declaration. The quotes in the note test that answers are escaped.
  Harness harness{{.store = {{"note", "a \"b\""}}}};
  Driver driver{harness};
};

TEST_F(DriverTest, RefusesWhatItCannotReadAndChangesNothing) {
  const std::int64_t before = wallClock().nowMillis();
  for (const char* line :
       {"", "dance", "frames", "frames -1", "frames 2 3", "frames 1.5", "tap 1", "tap nan 1", "down x 1 2",
        "video", "video soon", "get", "shot /no/such/folder/a.png"}) {
    const Json answer = ask(line);
    // The fallback is true, so an answer without "ok" fails the test too.
    EXPECT_FALSE(answer["ok"].boolean(true)) << line;
    EXPECT_NE(answer["error"].text(), "") << line;
  }
  // Lines such as "frames 2 3" must be refused before any frame runs, or the clock would have
  // moved.
  EXPECT_EQ(wallClock().nowMillis(), before);
  // A blank in front and a carriage return at the end do no harm. 60 frames are one second, hence
  // the 1000 milliseconds below.
  EXPECT_EQ(driver.obey(" frames 60\r"), R"({"ok":true})");
  EXPECT_EQ(wallClock().nowMillis(), before + 1000);
}

TEST_F(DriverTest, FingersReachTheSceneAndTheTreeShowsIt) {
  stage().showScene(Scene::holding(make<Token>()));
  for (const char* line :
       {"frames 1", "down 1 0 0", "move 1 100 50", "up 1 100 50", "drag 100 50 144 244 4"}) {
    ASSERT_TRUE(ask(line)["ok"].boolean()) << line;
  }
  // The two drags move the token by 100, 50 and then by 44, 194, so its centre goes from 0, 0 to
  // 144, 244. Half of 88 is 44, which puts the corner of its box at 100, 200.
  EXPECT_THAT(driver.obey("tree"),
              HasSubstr(R"("children":[{"kind":"Token","tag":-1,"name":"","box":[100.0,200.0,88.0,88.0],)"
                        R"("visible":true,"opacity":255,"rotation":0.0,"picture":"image/interlude/star.png",)"
                        R"("children":[]}])"));
}

TEST_F(DriverTest, AnswersQuestionsAboutTheStoreAndTheLogs) {
  EXPECT_EQ(driver.obey("get note"), R"({"ok":true,"value":"a \"b\""})");
  EXPECT_EQ(driver.obey("get unset"), R"({"ok":true,"value":null})");
  // Empties the logs of what starting up left there, so that the answer below has only what
  // follows.
  ask("log");
  EXPECT_FALSE(ask("start NoSuchGame")["started"].boolean(true));
  reportProblem("something");
  EXPECT_THAT(driver.obey("log"),
              HasSubstr(R"("host":["GASend Marblevane5 Play_NoSuchGame"],"problems":["something"])"));
  // Reading the logs has emptied them.
  EXPECT_THAT(driver.obey("log"), HasSubstr(R"("sounds":[],"host":[],"problems":[])"));
}

using HarnessTest = AppTest;

TEST_F(HarnessTest, ARestartKeepsTheProfileTheClockAndTheProblemsButALaunchDoesNot) {
  // Used by the next launch only. A restart goes on with the store as it is.
  options.store = {{"best", "1"}};
  seconds(2);
  store().setInteger("best", 2);
  reportProblem("before the restart");
  restart(100);
  EXPECT_EQ(store().integer("best"), 2);
  // 2 seconds of play and 100 between the runs.
  EXPECT_EQ(wallClock().now(), options.time + 102);
  EXPECT_THAT(takeProblems(), ElementsAre("before the restart"));
  launch();
  EXPECT_EQ(store().integer("best"), 1);
}

TEST_F(HarnessTest, TheSameOptionsGiveTheSameRunAndPicture) {
  const auto play = [this](std::uint64_t seed) {
    options.seed = seed;
    launch();
    seconds(3);
    // The place is drawn at random, so it follows from the seed and shows in the picture.
    scene().addChildAt(make<Token>(), {randomInt(0, 640), randomInt(0, 1136)}, 10'000);
    shot(files().writablePath("shot.png"));
    return files().read(files().writablePath("shot.png"));
  };
  const auto first = play(5);
  // Compared inside EXPECT_TRUE, so that a failure does not print the bytes of two pictures.
  EXPECT_TRUE(first == play(5));
  EXPECT_FALSE(first == play(6));
}

TEST_F(HarnessTest, FindsAndTouchesWhatIsInTheScene) {
  emptyScene().addChildAt(make<Token>(), {100, 100});
  // The hidden sprite has the same picture. findAll() counts it, while findPictures() leaves it
  // out.
  scene().addChild(make<Sprite>(kStar))->setVisible(false);
  Token* token = find<Token>();
  EXPECT_EQ(findAll<Sprite>().size(), 2u);
  EXPECT_THAT(findPictures("star"), ElementsAre(token));

  drag({100, 100}, {300, 400});
  // The drag was the first release, so two taps make it 3. They must hit the token where the drag
  // has left it.
  EXPECT_TRUE(playUntil([&] { return token->releases == 3; }, [&] { tap(token); }));
  const std::int64_t before = wallClock().now();
  // Nobody taps now, so the wait runs its full 2 seconds and gives up.
  EXPECT_FALSE(waitUntil([&] { return token->releases > 3; }, 2));
  EXPECT_EQ(wallClock().now(), before + 2);
}

}  // namespace
}  // namespace mv
