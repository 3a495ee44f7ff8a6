// Whether two shapes overlap. Touching counts.
#pragma once

#include <vector>

#include "engine/base/Geometry.h"

namespace mv {

class Node;

using Polygon = std::vector<Vec2>;  // convex, its points in order

// Each node's box is shrunk by its inset, so that a picture's transparent border does not count. If either
// node is rotated, both lose twice the inset at their right and top.
bool spriteCollision(const Node* a, const Node* b, Vec2 insetA = {}, Vec2 insetB = {});
bool polygonCollision(const Polygon& a, const Polygon& b);

}  // namespace mv
