// The column of characters that wait to be sorted. The front one, at the bottom, stands at `frontPlace`.
// Each is tagged with its kind, 1 to 4.
#pragma once

#include <deque>

#include "engine/nodes/Sprite.h"

namespace mv::sorting {

Sprite* makeCharacter(int kind);

class CharacterQueue : public Node {
 public:
  explicit CharacterQueue(Vec2 frontPlace);

  bool frontIs(int kind) const { return !waiting_.empty() && waiting_.front()->tag() == kind; }
  // The front one vanishes into that point, and the others step up.
  void sendFrontTo(Vec2 destination);

 private:
  void append(int count, int kinds);
  Vec2 placeOf(std::size_t slot) const;

  Vec2 frontPlace_;
  std::deque<Sprite*> waiting_;
};

}  // namespace mv::sorting
