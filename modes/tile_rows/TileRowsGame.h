// What the endless and the timed tile mode have in common: the board, what a tap looks and sounds like,
// the wrong-tap marker, and the end of a run. A mode adds how the rows move, in `update` and `Moved`, and
// which touches count.
#pragma once

#include "modes/tile_rows/Tile.h"
#include "shell/play/GameLayer.h"
#include "shell/play/NodeList.h"

namespace mv::tile_rows {

// Where the two modes differ in looks.
struct BoardStyle {
  int blockZ;
  int popUpZ;
  const char* flyingMelon;
  int flyingMelonZ;
  const char* plainSounds;  // a numbered series
  int plainSoundCount;
  bool hintPulsesAfterContinue;
};

class TileRowsGame : public GameLayer {
 protected:
  static constexpr int kFirstTiles = 6;

  explicit TileRowsGame(const BoardStyle& style);

  // The modes set up in their own orders, which decides what the backdrop and the voice draw.
  void addSky();
  void startVoice();
  void CreateTiles();

  // At a point of the layer's.
  virtual void onTouchBegan(Vec2 point) = 0;
  void onTouchMoved() {}
  void onTouchEnded() {}
  // After every correct tap.
  virtual void Moved();
  virtual void recoveryGame();
  virtual bool canCarryHint(const Tile& tile) const { return tile.hasBlock(); }

  std::vector<Tile*> rows() const { return rows_.all(); }  // oldest first, the ground among them
  void addTile(float y, Tile::Kind kind);                  // in a random lane
  void refill(Tile& tile, Tile::Kind kind) const { tile.fill(kind, style_.blockZ); }

  // A correct tap takes the tile's block. Its burst shows on `touched`, which is mostly the same tile.
  void take(Tile& tile, Tile& touched);
  void advanceVoice(float dt);

  void haltPlay();
  // Blinks the marker in the touched lane, in the row at `rowY` if there is one, and ends the run.
  void wrongTap(float touchX, std::optional<float> rowY = {});
  void winAfter(float seconds);
  // Offers the continue or shows the result. These modes know no defeat.
  void Win();
  void gameOver();

 private:
  void showHint(const Tile& tile, bool pulses);
  void setGoing();
  void burstMelon(Tile& touched);
  void flyMelon(Vec2 from);
  void shatter(Tile& touched);
  Tile* lowestHintTile() const;

  BoardStyle style_;
  NodeList<Tile> rows_;
  Node* marker_ = nullptr;
  float secondsToVoice_ = 0;
  bool resumePending_ = false;
};

}  // namespace mv::tile_rows
