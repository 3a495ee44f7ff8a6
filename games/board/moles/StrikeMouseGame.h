// Moles: for a minute, waves of them come out of nine pots, to be hit with as many fingers as one likes.
#pragma once

#include <array>

#include "games/board/moles/Hole.h"
#include "games/board/moles/Waves.h"
#include "shell/play/GameLayer.h"
#include "shell/play/NodeList.h"

namespace mv::moles {

class StrikeMouseGame : public GameLayer {
 public:
  static Scene* createScene();
  StrikeMouseGame();

  int timeLeft() const { return timeLeft_; }

 private:
  static constexpr int kSide = 3;
  static constexpr int kHoles = kSide * kSide;

  void infoData();
  void loadEffect();
  void infoBg();
  void addHoles(float floorY);
  void setHoleClosed(int hole, bool closed);

  void startWaves();
  void mouseTurnUp();
  void raiseMouse(int hole);
  void update(float dt) override;

  void onTouchesBegan(std::span<const Touch> touches);
  Mouse* mouseAt(Vec2 point) const;
  void strike(Mouse& mouse);
  void scoreMole(const Mouse& mouse);
  void gainTime(const Mouse& clock);
  void explode(const Mouse& bomb);
  void setEffect(Mouse::E_MouseType type, Vec2 point);

  void startClock();
  void refreshTime();
  void gameOver();
  void revive();
  void overCallfun() { showResult(); }

  std::array<Hole*, kHoles> backParts_{};  // row by row, from the nearest
  std::array<Hole*, kHoles> frontParts_{};
  // These start in `infoData`.
  NodeList<Mouse> moles_;
  Waves waves_;
  int timeLeft_;  // s
  bool clockStarted_;
};

}  // namespace mv::moles
