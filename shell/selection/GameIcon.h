// One cell of the game selection, centred on its position: the tinted tile, the game's name, and while the
// game is locked a pale overlay with a padlock.
#pragma once

#include <functional>

#include "core/config/ConfigRecords.h"
#include "engine/scene/Node.h"

namespace mv {

class ImageView;

class GameIcon : public Node {
 public:
  using TapHandler = std::function<void(GameIcon&)>;

  struct Style {
    float tileScale;
    float nameOffset;  // px upwards from the unscaled tile's lower edge
    float nameWidth;   // px; a longer name shrinks
  };

  // The node is named after the game's key.
  GameIcon(const tagDataGameMode& game, const Style& style, TapHandler tapped);

  const std::string& key() const { return name(); }
  // The padlock bursts, and the overlay gives way to the tile.
  void playUnlock();

 private:
  ImageView* addFace(const char* picture, const tagDataGameMode& game, Color glyphTint);
  void addLock(const tagDataGameMode& game);
  void addName(const tagDataGameMode& game, const Style& style);
  void revealTile();

  float tileScale_;
  TapHandler tapped_;
  ImageView* tile_ = nullptr;
  ImageView* overlay_ = nullptr;
  Node* padlock_ = nullptr;
};

}  // namespace mv
