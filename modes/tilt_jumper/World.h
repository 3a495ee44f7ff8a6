// The endless column of platforms and items. It slides down as the view rises, and each platform that
// leaves at the bottom is replaced at the top.
#pragma once

#include "modes/tilt_jumper/Item.h"
#include "modes/tilt_jumper/Platform.h"
#include "shell/play/NodeList.h"

namespace mv::tilt_jumper {

class World : public Node {
 public:
  World() { CreateTilesFirst(); }

  // From the lowest up. There are always platforms.
  std::vector<Platform*> platforms() const { return platforms_.all(); }
  std::vector<Item*> items() const { return items_.all(); }

  void addItem(Item::Kind kind, const Platform& platform);
  void step();
  // Where a continue starts: under the lowest plain platform that is well inside the window.
  Vec2 revivalPoint() const;

 private:
  void CreateTilesFirst();
  void CreateTiles();
  Platform& addPlatform(Platform::Kind kind, Vec2 position);
  void addBreakingTwin(const Platform& sibling);
  bool has(Platform::Kind kind) const;

  NodeList<Platform> platforms_;
  NodeList<Item> items_;
  float spacing_ = 120;  // px
};

}  // namespace mv::tilt_jumper
