// Everything that crosses the bird's sky: darts, groups of them, missiles, watermelons and stars.
#pragma once

#include "engine/nodes/Sprite.h"
#include "shell/play/NodeList.h"

namespace mv::dart_dodger {

class Traffic : public Node {
 public:
  enum Tag { kSmallDart = 1, kBigDart, kGroupPiece, kMissile };

  // Each kind comes at its own interval, from the stage given here on.
  void startSpawning(int stage);
  void stopSpawning() { stopAllTimers(); }
  // Every 30 points are a stage, which brings faster darts and at first new kinds.
  void setStage(float score);
  // Takes away the hazards and the watermelons, and from now on sends every kind.
  void restart();

  // The first that touches the box, if any.
  Node* hazardAt(const Rect& box) const;
  Sprite* watermelonAt(const Rect& box) const;
  Sprite* starAt(const Rect& box) const;

 private:
  void addDartsS() { addDart("iwannafly_obstacle1.png", kSmallDart, 1.2f); }
  void addDartsB() { addDart("iwannafly_obstacle3.png", kBigDart, 1.3f); }
  void addDart(const char* file, Tag tag, float windowsCrossed);
  void addDartsG();
  void addGuided();
  void launchMissile(const Node& warning);
  void addGold();
  void addStar();
  Sprite* addPickUp(const char* picture);

  NodeList<Node> darts_;
  NodeList<Sprite> golds_;
  NodeList<Sprite> stars_;
  int stage_ = 0;
  float dartTime_ = 3;  // s that a dart takes to cross
};

}  // namespace mv::dart_dodger
