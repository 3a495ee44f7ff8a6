// One segment of the column. It hangs from its top centre and shows the top of its picture.
#pragma once

#include "engine/nodes/Sprite.h"

namespace mv::column_cutter {

enum class Side { Left, Right };

// +1 for the way from that side to the column and on through it, if that is rightwards; else -1.
constexpr float inwardsFrom(Side side) { return side == Side::Left ? 1 : -1; }

class BreakLine : public Sprite {
 public:
  enum class E_LineType { Cut, Deadly, Bounce, Flipping };

  // Of a random length, and of any type but that of the line before.
  static BreakLine* createAfter(E_LineType lastLineType);
  BreakLine(E_LineType type, float length);

  virtual E_LineType getLineType() const { return lineType_; }
  virtual void setLineType(E_LineType type);  // the picture changes with it, the length stays
  // The picture that it shows a cut-out of.
  virtual const std::string& getTexName() const { return texName_; }
  virtual void setTexName(std::string picture) { texName_ = std::move(picture); }

  // What a dash from that side would meet at this moment: never `Flipping`.
  E_LineType faceTowards(Side side) const;

  // Keeps what is above a point of the window, and leaves the rest in the column as a sprite of its own.
  Sprite* cutAt(Vec2 worldPoint);

 private:
  void setDoubleAction();
  void setLength(float length);

  E_LineType lineType_;
  std::string texName_;
};

}  // namespace mv::column_cutter
