// Mirror runners: two runners zig-zag upwards as each other's mirror image, and a tap turns them both.
#pragma once

#include "games/food/Food.h"
#include "games/physics/mirror_runners/ObstacleSet.h"
#include "games/physics/mirror_runners/Player.h"
#include "shell/play/GameLayer.h"

namespace mv {
class LayeredClouds;
struct Contact;
}  // namespace mv

namespace mv::mirror_runners {

class GameZAGALayer : public GameLayer {
 public:
  static Scene* createScene();
  GameZAGALayer();

  void addFood(Food* food) { foods_.emplace_back(food); }
  void deleteFood(Food* food);
  void doShakeAction(float strength);

 private:
  enum class State { Waiting, Running, Dead };

  void addRunners();
  bool touchBegan();
  void turnRunners();

  void update(float dt) override;
  void checkMove(float dt);
  void checkCollision();
  void checkAddFoodAndCollision();
  void addCsbFile(Vec2 position);
  void removeOldSets();

  bool contactBegan(const Contact& contact);
  void onContactPlayerAndFood(Node& pickup);

  void gameOver();
  void Resurrect();
  void addGameOverLayer();

  LayeredClouds* clouds_ = nullptr;
  Node* world_ = nullptr;  // sinks as the runners climb
  Player* player_ = nullptr;
  Player* mirrorPlayer_ = nullptr;
  NodeList<ObstacleSet> sets_;
  Ref<Node> killerSet_;
  std::vector<Ref<Food>> foods_;
  State state_ = State::Waiting;
  float turnTimer_ = 0;  // s
  float nextSetY_ = 0;   // of the last set placed
};

}  // namespace mv::mirror_runners
