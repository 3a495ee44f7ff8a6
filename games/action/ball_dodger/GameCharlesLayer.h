// Ball Swarm: drag a plane round an arena, away from the balls that creep after it and onto the pick-ups
// that destroy them. Every ball that is gone, however it went, is a point.
#pragma once

#include "games/action/ball_dodger/Item.h"
#include "games/action/ball_dodger/MyPlane.h"
#include "games/action/ball_dodger/Stone.h"
#include "shell/play/GameLayer.h"
#include "shell/play/NodeList.h"

namespace mv::ball_dodger {

class GameCharlesLayer : public GameLayer {
 public:
  static Scene* createScene();
  static GameCharlesLayer* create() { return make<GameCharlesLayer>(); }
  GameCharlesLayer();

  // These put a thing into the arena and into play.
  Stone* addStone(Stone* stone, Vec2 position, Color color, int z = 0);
  void addHomingStone(Vec2 position);
  void addTool(ItemKind kind, Vec2 position);
  void placeItem(ItemKind kind, Vec2 position, float heading = 0);
  void addBullet(Sprite* bullet);
  // Takes a bullet out of play and off the screen.
  static void deleteBullet(Sprite* bullet) { bullet->removeFromParent(); }

  const std::vector<Ref<Stone>>& stones() const { return stones_; }
  void removeItemHeart(Item* item);
  bool IsPlayerHasShield() const { return getShieldItemHeart() != nullptr; }

 private:
  void update(float dt) override;
  void initColor();
  Color pickColour() const;
  void startSchedules();

  void drag(Vec2 finger);
  void planeMove(Vec2 finger);
  Vec2 checkIsOutWindow(Vec2 point) const;

  void updateAddStone();
  void updateAddEmitter();
  void updateAddItem();

  void checkItemLiftTimeAndMove(float dt);
  void addItemMainLayer(ItemKind kind, Vec2 position);
  void setDeceleration();
  void setInverseDirection();
  Item* findItem(ItemKind kind) const;
  Item* getShieldItemHeart() const { return findItem(kShield); }

  void checkCollision();
  std::optional<Stone::Splash> strike(const Stone& stone, const std::vector<Sprite*>& bullets);
  void breakShield();
  void creep(Stone& stone) const;
  void takeToolInReach();
  void useTool(ItemKind kind);

  void gameOver();
  void offerContinue();
  void Resurrec();

  MyPlane* plane_ = nullptr;
  Sprite* arena_ = nullptr;
  // A stone or an item leaves its list as it leaves play, which may be before it leaves the screen.
  std::vector<Ref<Stone>> stones_;
  std::vector<Ref<Item>> items_;
  NodeList<Sprite> tools_;
  NodeList<Sprite> bullets_;
  std::vector<Color> colours_;
  Vec2 lastTouch_;
  bool slowed_ = false;
  bool repel_ = false;
  bool dead_ = false;
};

}  // namespace mv::ball_dodger
