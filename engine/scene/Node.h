// A thing in a scene: it has a place, children, and actions, timers and listeners of its own.
//
// Make one with `make<T>(...)` and give it to a parent, which then owns it. Nothing is freed before the
// end of the step, so any callback may remove any node. Code that keeps a node which may be removed
// behind its back holds it in a `Ref`.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/action/Action.h"
#include "engine/base/Color.h"
#include "engine/base/Transform.h"
#include "engine/input/Touch.h"
#include "engine/time/Timer.h"

namespace mv {

class Canvas;
class Scene;

inline constexpr int kNoTag = -1;

// Where and in what tint a node is drawn, with all its ancestors taken into account.
struct Placement {
  Transform toWorld;
  Tint tint;
};

// What a node shows, for tools and tests that read the scene.
struct NodeContent {
  std::string picture;
  std::string text;
  std::string movement;
};

// Something that rides on a node and follows it in and out of scenes, such as a physics body.
class Attachment : public Counted {
 public:
  // Called with the node when attached, and with none when taken off or when the node is freed.
  virtual void setCarrier(Node* node) = 0;
  virtual void enteredScene(Scene& scene) = 0;
  virtual void leftScene() = 0;
};

class Node : public Counted {
 public:
  Node();
  ~Node() override;

  static int aliveCount();

  // The tree. Children are drawn by z, then in the order added; a negative z is behind the parent.
  template <class T>
  T* addChild(T* child, int z = 0) {
    adopt(child, z);
    return child;
  }
  template <class T>
  T* addChild(T* child, int z, int tag) {
    if (child) child->setTag(tag);
    return addChild(child, z);
  }
  template <class T>
  T* addChildAt(T* child, Vec2 position, int z = 0) {
    if (child) child->setPosition(position);
    return addChild(child, z);
  }
  // Ends the actions, timers and listeners of the whole subtree and runs its cleanup.
  void removeFromParent();
  // Leaves the parent with everything intact, to go on under another.
  void detach();
  void removeChild(int tag);
  void removeAllChildren();

  Node* parent() const { return parent_; }
  Scene* scene();
  bool inScene() const { return inScene_; }
  std::vector<Node*> children() const;  // a copy in draw order, safe to walk while the tree changes
  int childCount() const { return static_cast<int>(children_.size()); }
  Node* childAt(int index) const { return children_[index]; }
  // The first direct child with that tag or name, if there is one and it is a T.
  template <class T = Node>
  T* child(int tag) const {
    return dynamic_cast<T*>(findChild(tag));
  }
  template <class T = Node>
  T* child(std::string_view name) const {
    return dynamic_cast<T*>(findChild(name));
  }

  int tag() const { return tag_; }
  void setTag(int tag) { tag_ = tag; }
  const std::string& name() const { return name_; }
  void setName(std::string name) { name_ = std::move(name); }
  int z() const { return z_; }
  void setZ(int z);

  // Place. The position is that of the anchor, counted from the parent's lower-left content corner.
  Vec2 position() const { return position_; }
  float x() const { return position_.x; }
  float y() const { return position_.y; }
  void setPosition(Vec2 position) { position_ = position; }
  void setX(float x) { position_.x = x; }
  void setY(float y) { position_.y = y; }
  void shift(Vec2 distance) { position_ += distance; }
  float rotation() const { return rotation_; }  // degrees clockwise, never normalised
  void setRotation(float degrees) { rotation_ = degrees; }
  float scaleX() const { return scale_.x; }
  float scaleY() const { return scale_.y; }
  void setScale(float scale) { scale_ = {scale, scale}; }
  void setScale(float scaleX, float scaleY) { scale_ = {scaleX, scaleY}; }
  void setScaleX(float scale) { scale_.x = scale; }
  void setScaleY(float scale) { scale_.y = scale; }
  Vec2 anchor() const { return anchor_; }  // as a fraction of the content size
  void setAnchor(Vec2 anchor) { anchor_ = anchor; }
  Size size() const { return size_; }  // the content size, before scaling
  float width() const { return size_.width; }
  float height() const { return size_.height; }
  void setSize(Size size);

  // The content in the node's own space, in its parent's and in the window's. Children do not count.
  virtual Rect localBox() const { return {{}, size_}; }
  Rect box() const { return toParent().apply(localBox()); }
  Rect worldBox() const { return toWorld().apply(localBox()); }
  virtual Transform toParent() const;
  Transform toWorld() const;
  Vec2 localToWorld(Vec2 point) const { return toWorld().apply(point); }
  Vec2 worldToLocal(Vec2 point) const { return toWorld().inverse().apply(point); }
  Vec2 worldPosition() const { return parent_ ? parent_->localToWorld(position_) : position_; }

  // Looks. Visibility always passes to the children, opacity and colour only on request.
  bool visible() const { return visible_; }
  void setVisible(bool visible) { visible_ = visibleAfterBlink_ = visible; }
  bool visibleWithAncestors() const { return visible_ && (!parent_ || parent_->visibleWithAncestors()); }
  int opacity() const { return tint_.opacity; }
  void setOpacity(int opacity) { tint_.opacity = std::clamp(opacity, 0, 255); }
  Color color() const { return tint_.color; }
  void setColor(Color color) { tint_.color = color; }
  void setPassesOpacity(bool passes) { passesOpacity_ = passes; }
  void setPassesColor(bool passes) { passesColor_ = passes; }

  // Actions run side by side, from the next step on.
  RunningAction* run(Action action, int tag = kNoTag);
  void stopAction(int tag);  // the first one with that tag
  void stopAllActions();
  RunningAction* action(int tag) const;
  int actionCount() const;

  // Timers first fire after one interval. Starting one under a name in use restarts it.
  void after(float seconds, std::string name, TimerCallback callback);
  void every(float seconds, std::string name, TimerCallback callback, int repeats = Timer::kForever);
  void stopTimer(std::string_view name);
  bool hasTimer(std::string_view name) const;
  void startUpdates();  // `update` once a step
  void stopUpdates();
  bool isUpdating() const;
  void stopAllTimers();  // the updates too, but no actions

  void listen(TouchListener listener);
  void listenToAllTouches(MultiTouchListener listener);
  void listenToTilt(TiltListener listener);
  void stopListening();
  // Apart from pausing: resuming does not switch touches back on.
  bool hearsTouches() const { return hearsTouches_; }
  void setHearsTouches(bool hears) { hearsTouches_ = hears; }

  // Holds what this one node has going on at this moment; whatever starts later runs.
  void pause(PausedBy who = PausedBy::Game);
  void resume(PausedBy who = PausedBy::Game);

  Attachment* attachment() const { return attachment_; }
  void attach(Attachment* attachment);  // in place of the one before; none takes it off

  // Draws the subtree. A node that clips its children wraps this.
  virtual void visit(Canvas& canvas, const Placement& parent) const;
  virtual NodeContent content() const { return {}; }

  // For the engine's own actions and input.
  const std::vector<Ref<Task>>& tasks() const { return tasks_; }
  void addTask(Task& task);
  unsigned beginJourney() { return ++journeys_; }
  bool isLatestJourney(unsigned journey) const { return journey == journeys_; }
  void beginBlink() { ++blinks_; }
  void showWhileBlinking(bool shown) { visible_ = shown; }
  void endBlink();

 protected:
  virtual void update(float /*dt*/) {}
  virtual void draw(Canvas& /*canvas*/, const Placement& /*placement*/) const {}
  virtual void sizeChanged() {}
  virtual void enteredScene() {}
  virtual void leftScene() {}
  // When the node or an ancestor is removed, or its scene replaced.
  virtual void cleanup() {}

  // For nodes that move by themselves, such as skeletons and particles: `animate` is called once a step
  // and obeys a pause, but outlasts `stopAllTimers` and a change of parent.
  void startAnimating();
  void stopAnimating();
  virtual void animate(float /*dt*/) {}

 private:
  friend class Stage;
  class StepTask;

  void adopt(Node* child, int z);
  void insertByZ(Node* child);
  Node* findChild(int tag) const;
  Node* findChild(std::string_view name) const;
  void enterTree();
  void leaveTree();
  void cleanUpTree();

  template <class T>
  T* start(T* task);
  Task* findTask(Task::Kind kind) const;
  Timer* findTimer(std::string_view name) const;
  void stopTasks(Task::Kind kind);

  Node* parent_ = nullptr;
  std::vector<Ref<Node>> children_;
  std::vector<Ref<Task>> tasks_;
  Ref<Attachment> attachment_;
  std::string name_;
  int tag_ = kNoTag;
  int z_ = 0;
  Vec2 position_;
  Vec2 scale_{1, 1};
  Vec2 anchor_;
  Size size_;
  float rotation_ = 0;
  Tint tint_;
  unsigned journeys_ = 0;
  int blinks_ = 0;
  bool visible_ = true;
  bool visibleAfterBlink_ = true;
  bool passesOpacity_ = false;
  bool passesColor_ = false;
  bool hearsTouches_ = true;
  bool inScene_ = false;
};

}  // namespace mv
