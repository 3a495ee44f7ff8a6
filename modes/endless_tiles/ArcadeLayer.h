// The endless tile mode: the rows scroll down ever faster, and every lolly must be tapped before it leaves
// the window. Melons may pass; bombs must.
#pragma once

#include "modes/tile_rows/TileRowsGame.h"

namespace mv::endless_tiles {

using tile_rows::Tile;

class ArcadeLayer : public tile_rows::TileRowsGame {
 public:
  static Scene* createScene();

  ArcadeLayer();

 private:
  void Wbody();
  void update(float dt) override;
  void onTouchBegan(Vec2 point) override;
  bool canCarryHint(const Tile& tile) const override;

  void AutoMoved();
  void recycle(Tile& old);
  void miss(Tile& missed);
  void explode(Tile& bomb);

  float speed_;  // px a step
};

}  // namespace mv::endless_tiles
