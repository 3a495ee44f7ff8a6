// Rope swing: holding walks the figure back and pays out rope, letting go swings it to the next platform.
// The layer moves as the camera, so the sky, the score bar and the windows are on its scene.
#pragma once

#include "core/util/ShuffleBag.h"
#include "games/timing/rope_swing/SwingGameConfig.h"
#include "shell/play/GameLayer.h"

namespace mv::rope_swing {

class SPlatform;
class SPlayer;
class SRope;

class Swing : public GameLayer {
 public:
  static Scene* createScene();
  static Swing* create() { return make<Swing>(); }
  Swing();

  void AddOneWatermelon(const Node& melon);

  static void preLoadSoundEffects();
  static void ReStartTouchEvent();
  void GoonTouchEvent() { Goon(); }

 private:
  enum class SwingState { Ready, Landed, Panning, Waiting, Roping, Swinging, Over };

  void AfterCreate(Scene& scene);
  void fillBags();
  void StartNewGame();
  Vec2 standingPlace() const;

  void StartRoping();
  void StartSwinging();

  void update(float dt) override;
  bool payOutRope(float dt);
  void followSwing();
  void land();
  void pan(float dt);

  void AddPoint(int points) { addScore(points); }

  void StartPrepPlatforms();
  void AddNewPlatform();
  void joinGround(SPlatform& reached);
  void trimGround();

  void OnGameOver();
  void GameOverDone(float /*unused*/ = 0);
  void overCallfun() { showResult(); }
  void Goon();

  const SwingGameConfig config_;
  SRope* rope_ = nullptr;
  SPlayer* player_ = nullptr;
  std::vector<SPlatform*> platforms_;  // the ground, edge to edge from the left
  SPlatform* currentPlatform_ = nullptr;
  SPlatform* nextPlatform_ = nullptr;
  float groundWidth_ = 0;
  ShuffleBag widthBag_;
  ShuffleBag melonBag_;
  ShuffleBag dropBag_;

  SwingState gameState_ = SwingState::Ready;
  float landingTimer_ = 0;  // s
  float ropingCameraX_ = 0;
  float swingCameraX_ = 0;
  Vec2 panStart_;
  Vec2 panTarget_;
  float panProgress_ = 0;
};

}  // namespace mv::rope_swing
