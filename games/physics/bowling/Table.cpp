/*
 * Builds the two pictures of the bowling table to fit whatever size it is given: a floor of
 * repeated board tiles and a frame stretched around it.
 */
#include "games/physics/bowling/Table.h"

#include "engine/ui/ImageView.h"
#include "shell/play/Kit.h"

namespace mv::bowling {
namespace {

constexpr float kTileSide = 256;  // px
constexpr float kRimWidth = 40;   // px
constexpr float kRimCorner = 64;  // px of its picture that are not stretched

}  // namespace

Node* makeBoards(Size table) {
  Node* boards = make<Node>();
  boards->setSize(table);
  boards->setAnchor({0.5f, 0.5f});
  for (float y = 0; y < table.height; y += kTileSide) {
    for (float x = 0; x < table.width; x += kTileSide) {
      // The last column and row are cut to what is left: at 600 px wide the tiles start at 0, 256
      // and 512, and the third is 88 px wide.
      const Size cut{std::min(kTileSide, table.width - x), std::min(kTileSide, table.height - y)};
      Sprite* tile =
          boards->addChildAt(makeSprite(themed("image/BowLing/theme_%s/boards.png"), {0, 0}), {x, y});
      tile->setTextureRect({0, kTileSide - cut.height, cut.width, cut.height});
    }
  }
  return boards;
}

Node* makeRim(Size table) {
  ImageView* rim = make<ImageView>(themed("image/BowLing/theme_%s/rim.png"));
  rim->stretchTo({table.width + 2 * kRimWidth, table.height + 2 * kRimWidth},
                 {kRimCorner, kRimCorner, kRimCorner, kRimCorner});
  return rim;
}

}  // namespace mv::bowling
