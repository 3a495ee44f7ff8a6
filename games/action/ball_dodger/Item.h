// A power-up in play. It is drawn about its position, and all but the web destroy the balls they touch.
#pragma once

#include "engine/scene/Node.h"
#include "games/action/ball_dodger/ItemKind.h"

namespace mv {
class Skeleton;
}

namespace mv::ball_dodger {

class GameCharlesLayer;

class Item : public Node {
 public:
  Item(GameCharlesLayer& game, ItemKind id);

  ItemKind getItemId() const { return itemId_; }
  void setItemId(ItemKind id) { itemId_ = id; }
  float getLIfeTime() const { return lifeTime_; }
  void setLIfeTime(float seconds) { lifeTime_ = seconds; }
  bool getMoveWithPlayer() const { return moveWithPlayer_; }
  void setMoveWithPlayer(bool follows) { moveWithPlayer_ = follows; }
  bool getIsStatic() const { return isStatic_; }
  void setIsStatic(bool stays) { isStatic_ = stays; }

  void start();
  // One step of following the plane or of travelling.
  void advance(const Node& plane);
  bool hits(const Node& ball) const;
  void deleteSelf();

 private:
  void cleanup() override;

  void addTurret();
  void addStrip(const char* picture, int frames, Size frame, float diameter);
  void addPicture();
  void spinSaw();
  void refreshRotate(float degrees);
  void updateMove();

  GameCharlesLayer& game_;
  ItemKind itemId_;
  float lifeTime_;  // s left
  bool moveWithPlayer_;
  bool isStatic_;
  Skeleton* armature_ = nullptr;
  int soundId_ = 0;  // none
};

}  // namespace mv::ball_dodger
