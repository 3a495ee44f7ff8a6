/*
 * Checks that pausing freezes the running scene, that resuming releases it once, and that the
 * pause window's buttons do their work. Tests start a StandInGame with play(), open LayerPause
 * through the back button and read the counters that the game keeps of pauses, resumes and
 * touches. Button tags are passed as plain numbers: 200 resumes, 201 quits, 202 and 203 switch
 * music and sound.
 */
#include "engine/action/Actions.h"
#include "engine/physics/Body.h"
#include "engine/store/Store.h"
#include "shell/play/LayerPause.h"
#include "shell/selection/SelectGameLayer.h"
#include "tests/support/PlayShellTest.h"

namespace mv {
namespace {

class PauseTest : public PlayShellTest {
 protected:
  // Waits for the pop-in but does not assert that a window came, because one test expects none.
  void pause(int finger = 0) {
    tap(findPicture("universal_Back.png"), finger);
    seconds(0.5f);
  }
  void press(int tag) {
    tap(buttonOf(find<LayerPause>(), tag));
    seconds(0.4f);
  }
  // The endless move of 60 units a second makes any unpaused moment visible as a change of
  // position.
  static Node* addMover(Node& parent) {
    Node* mover = parent.addChild(make<Node>());
    mover->run(forever(moveBy(1, {60, 0})));
    return mover;
  }
};

TEST_F(PauseTest, TheWholeSceneStandsStillAndOnlyThatStartsAgain) {
  StandInGame& game = play();
  // The four nodes cover a child of the game, a grandchild, a node outside the game and a body
  // moved by physics instead of an action.
  Node* withChildren = addMover(game);
  Node* leaf = addMover(*withChildren);
  Node* besideTheGame = addMover(scene());
  Node* falling = game.addChild(make<Node>());
  attachBody(*falling, Shape::circle(10));
  Node* stoppedByTheGame = addMover(game);
  // Paused by its owner beforehand, so resuming the scene must not wake it. It never moved, hence
  // the expected x of 0.
  stoppedByTheGame->pause();

  pause();
  ASSERT_TRUE(find<LayerPause>());
  const std::vector<Node*> nodes = {withChildren, leaf, besideTheGame, falling};
  // Noted after the window has opened, so only movement during the pause itself can make a
  // difference.
  std::vector<Vec2> places;
  for (const Node* node : nodes) places.push_back(node->position());
  seconds(2);
  for (std::size_t i = 0; i < nodes.size(); ++i) EXPECT_EQ(nodes[i]->position(), places[i]) << i;

  press(200);
  EXPECT_FALSE(find<LayerPause>());
  // The 0.4 seconds that press() waits are enough for each node to have moved on.
  for (std::size_t i = 0; i < nodes.size(); ++i) EXPECT_NE(nodes[i]->position(), places[i]) << i;
  EXPECT_EQ(stoppedByTheGame->x(), 0);
  EXPECT_EQ(game.pauses, 1);
  EXPECT_EQ(game.resumes, 1);
}

TEST_F(PauseTest, AFingerLiftedDuringThePauseIsNotLeftHeld) {
  StandInGame& game = play();
  fingerDown({300, 100}, 1);
  // The back button is tapped with finger 0 while finger 1 stays down.
  pause();
  fingerUp({300, 100}, 1);
  // The paused game does not hear of the lift, so its count is corrected only on resuming.
  EXPECT_EQ(game.fingersDown, 1);
  press(200);
  EXPECT_EQ(game.fingersDown, 0);
}

TEST_F(PauseTest, TheCoverResumesOnceEvenDuringThePopIn) {
  StandInGame& game = play();
  tap(findPicture("universal_Back.png"));
  // Both taps fall within the pop-in. The first resumes, and the second must neither resume again
  // nor reach the game.
  tap({5, 5});
  tap({5, 5});
  seconds(0.5f);
  EXPECT_FALSE(find<LayerPause>());
  EXPECT_EQ(game.resumes, 1);
  EXPECT_EQ(game.touches, 0);
}

TEST_F(PauseTest, TheSwitchesFlipAndAreStored) {
  options.store = {{"MusicOn", "false"}};
  play();
  pause();
  for (const auto& [tag, key, on] :
       {std::tuple{202, "MusicOn", true}, {203, "SoundOn", false}, {203, "SoundOn", true}}) {
    press(tag);
    const Node* toggle = buttonOf(find<LayerPause>(), tag);
    // The fallback is the opposite of the expected value, so a key that was never stored fails the
    // check.
    EXPECT_EQ(store().boolean(key, !on), on);
    EXPECT_EQ(toggle->content().picture, on ? "theme/image/zanting_06.png" : "theme/image/zanting_07.png");
    EXPECT_FLOAT_EQ(toggle->scaleX(), 0.85f);
  }
}

TEST_F(PauseTest, QuittingLeavesForTheSelectionWithoutResuming) {
  // The reference keeps the game alive after its scene has been left, so that its counter can
  // still be read.
  const Ref<StandInGame> game = &play();
  pause();
  press(201);
  EXPECT_TRUE(find<SelectGameLayer>());
  EXPECT_EQ(game->resumes, 0);
}

TEST_F(PauseTest, ThePauseButtonIsDeadDuringTheDeathFlash) {
  play().bar->shakeDirector();
  // Nothing opens, but the half second spent in pause() lets the flash end, so the same call works
  // next time.
  pause();
  EXPECT_FALSE(find<LayerPause>());
  pause();
  EXPECT_TRUE(find<LayerPause>());
}

}  // namespace
}  // namespace mv
