// One of the four rooms, with the tiles that it stands on. Its position is the left end of its surface.
#pragma once

#include <vector>

#include "engine/scene/Node.h"

namespace mv::floor_runner {

class Floor : public Node {
 public:
  static constexpr int kCount = 4;

  explicit Floor(int index);  // 0 is the lowest; it takes its own place in the window

  // An unlit room lies under a shade and a house front, without its sun and clouds.
  void setLit(bool lit);

 private:
  void addRow(const std::string& picture, int count, float bottom);
  void addBays(int index);
  void addSun();
  void addClouds();

  Node* shade_ = nullptr;
  std::vector<Node*> decor_;
};

}  // namespace mv::floor_runner
