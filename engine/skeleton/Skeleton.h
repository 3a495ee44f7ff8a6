// An animated figure or effect. Register its file with `skeletons().add(...)`, then `make<Skeleton>(name)`.
//
// Its position is that of the animation's own origin, unless it is given another anchor, and its children
// are placed from that origin. Its size and box are those that its source states, whatever the pose.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/scene/Node.h"
#include "engine/skeleton/SkeletonLibrary.h"

namespace mv {

enum class Looping { AsAuthored, Once, Forever };

class Skeleton : public Node {
 public:
  using CompletionCallback = std::function<void(const std::string& movement)>;

  // Shows the start of the first movement, standing still. An unknown name is a problem and shows nothing.
  explicit Skeleton(const std::string& name);

  // Starts a movement from its beginning, even if it is the one that is playing.
  void play(int index, Looping looping = Looping::AsAuthored);
  // Holds the pose, and does not count as completing.
  void stop();
  // Called once, with its name, when a movement that does not loop has reached its last pose. It replaces
  // the callback before it, and may play another movement or remove the node.
  void onComplete(CompletionCallback callback) { onComplete_ = std::move(callback); }

  bool isPlaying() const { return playing_; }
  int movementIndex() const { return index_; }
  std::string movementName() const;
  int movementCount() const;

  Rect localBox() const override;
  Transform toParent() const override;
  NodeContent content() const override;

 protected:
  void draw(Canvas& canvas, const Placement& placement) const override;
  void animate(float dt) override;

 private:
  std::shared_ptr<const SkeletonData> data_;
  CompletionCallback onComplete_;
  Vec2 originAnchor_;  // the anchor that lies on the animation's origin
  int index_ = 0;
  double frame_ = 0;
  bool playing_ = false;
  bool loops_ = false;
};

}  // namespace mv
