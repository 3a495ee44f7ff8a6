// The timed tile mode: the board stands still, each tap on the lowest lolly brings the rows down by one,
// and the time bar drains.
#pragma once

#include "modes/tile_rows/TileRowsGame.h"
#include "modes/timed_tiles/TimeBudget.h"

namespace mv::timed_tiles {

using tile_rows::Tile;

class Mode9 : public tile_rows::TileRowsGame {
 public:
  static Scene* createScene();

  Mode9();

 private:
  void Wbody();
  void update(float dt) override;
  void onTouchBegan(Vec2 point) override;
  void Moved() override;
  void recoveryGame() override;

  void Timed(float dt);
  void setArticleTime();
  void shakeScene(float strength);
  void reuseAtTop(Tile& tile);
  Tile* currentTile() const;
  Tile* tileRestingOn(const Tile& lower) const;

  TimeBudget time_;
  TimeBar* timeBar_ = nullptr;
  int tilesDealt_ = kFirstTiles;
};

}  // namespace mv::timed_tiles
