/*
 * Keeps the tree of nodes: who is whose child, in which order they are drawn, and who is told when
 * a branch enters or leaves a scene. Children stay sorted by z, which `visit` relies on. Adopting
 * a node that has a parent only moves it, while `removeFromParent` also ends its actions, timers
 * and listening, all the way down.
 */
#include "engine/scene/Node.h"

#include <algorithm>

#include "engine/scene/Scene.h"

namespace mv {
namespace {

int nodesAlive = 0;

}  // namespace

Node::Node() { ++nodesAlive; }

Node::~Node() {
  // Tasks, children and the attachment may outlive the node, so none may go on pointing to it.
  for (Task* task : tasks_) task->end();
  for (Node* child : children_) child->parent_ = nullptr;
  if (attachment_) attachment_->setCarrier(nullptr);
  --nodesAlive;
}

int Node::aliveCount() { return nodesAlive; }

void Node::adopt(Node* child, int z) {
  if (!child) return;
  child->detach();
  child->parent_ = this;
  child->z_ = z;
  insertByZ(child);
  if (inScene_) child->enterTree();
}

// Goes after its equals: a child of z 0 put into 0, 0, 1 becomes the third, so later ones are
// drawn on top.
void Node::insertByZ(Node* child) {
  const auto place =
      std::ranges::upper_bound(children_, child->z_, {}, [](Node* other) { return other->z_; });
  children_.insert(place, child);
}

void Node::setZ(int z) {
  // An unchanged z returns early and keeps the node's place among its equals; a changed one puts
  // it last among the new ones.
  if (z == std::exchange(z_, z) || !parent_) return;
  std::erase(parent_->children_, this);
  parent_->insertByZ(this);
}

void Node::removeFromParent() {
  if (!parent_) return;
  detach();
  cleanUpTree();
}

void Node::detach() {
  // Comes before the parent is forgotten, so that the handlers can still reach the scene through
  // it.
  leaveTree();
  if (parent_) std::erase(std::exchange(parent_, nullptr)->children_, this);
}

void Node::removeChild(int tag) {
  if (Node* found = findChild(tag)) found->removeFromParent();
}

void Node::removeAllChildren() {
  for (Node* child : children()) child->removeFromParent();
}

Scene* Node::scene() { return parent_ ? parent_->scene() : dynamic_cast<Scene*>(this); }

std::vector<Node*> Node::children() const { return {children_.begin(), children_.end()}; }

Node* Node::findChild(int tag) const {
  const auto found = std::ranges::find_if(children_, [&](Node* child) { return child->tag_ == tag; });
  return found == children_.end() ? nullptr : found->get();
}

Node* Node::findChild(std::string_view name) const {
  const auto found = std::ranges::find_if(children_, [&](Node* child) { return child->name_ == name; });
  return found == children_.end() ? nullptr : found->get();
}

void Node::enterTree() {
  // Set before anything is called, so a child adopted by a handler enters through `adopt`, and the
  // loop's later call for it does nothing.
  if (std::exchange(inScene_, true)) return;
  if (Scene* entered = attachment_ ? scene() : nullptr) attachment_->enteredScene(*entered);
  // Goes over a copy because handlers may change the list; a child that has moved to another
  // parent meanwhile is passed over.
  for (Node* child : children()) {
    if (child->parent_ == this) child->enterTree();
  }
  enteredScene();
}

void Node::leaveTree() {
  if (!std::exchange(inScene_, false)) return;
  // Children leave before their parent, just as they are the first to finish entering.
  for (Node* child : children()) child->leaveTree();
  if (attachment_) attachment_->leftScene();
  leftScene();
}

void Node::cleanUpTree() {
  stopAllActions();
  stopAllTimers();
  stopListening();
  // Dropped now, in case a callback holds the node itself.
  std::erase_if(tasks_, [](Task* task) { return task->ended(); });
  cleanup();
  for (Node* child : children()) child->cleanUpTree();
}

void Node::attach(Attachment* attachment) {
  if (attachment_) {
    // The old attachment hears of leaving while it still has its carrier, and the new one gets its
    // carrier before it hears of the scene.
    if (inScene_) attachment_->leftScene();
    attachment_->setCarrier(nullptr);
  }
  attachment_ = attachment;
  if (!attachment) return;
  attachment->setCarrier(this);
  if (Scene* current = inScene_ ? scene() : nullptr) attachment->enteredScene(*current);
}

void Node::setSize(Size size) {
  if (size != std::exchange(size_, size)) sizeChanged();
}

Transform Node::toParent() const {
  return Transform::placing(position_, rotation_, scale_, {anchor_.x * width(), anchor_.y * height()});
}

Transform Node::toWorld() const { return parent_ ? parent_->toWorld() * toParent() : toParent(); }

void Node::endBlink() {
  // Blinks may overlap; the last one to end restores the visibility.
  if (--blinks_ == 0) visible_ = visibleAfterBlink_;
}

void Node::visit(Canvas& canvas, const Placement& parent) const {
  if (!visible_) return;
  const Placement own{parent.toWorld * toParent(), parent.tint * tint_};
  // What is not passed on becomes neutral, white or 255, for the children; the node itself still
  // takes its parent's tint.
  const Placement passed{own.toWorld,
                         {passesColor_ ? own.tint.color : kWhite, passesOpacity_ ? own.tint.opacity : 255}};
  auto child = children_.begin();
  // With children of z -1, 0 and 2, the first is drawn, then the node itself, then the other two.
  for (; child != children_.end() && (*child)->z_ < 0; ++child) (*child)->visit(canvas, passed);
  // A fully transparent node skips only its own drawing, since its children need not inherit the
  // opacity.
  if (own.tint.opacity > 0) draw(canvas, own);
  for (; child != children_.end(); ++child) (*child)->visit(canvas, passed);
}

}  // namespace mv
