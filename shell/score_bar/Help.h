// What tells a new player how to play: the blinking tap hint, the help button and the window behind it.
// None of it pauses the game.
#pragma once

namespace mv {

class Node;

class Help {
 public:
  explicit Help(Node& bar) : bar_(bar) {}

  void addTapHint();
  void addButton();
  void removeButtonAndHint();

  void open();
  void close();

 private:
  void windowClosed();

  Node& bar_;
  Node* tapHint_ = nullptr;
  Node* button_ = nullptr;
  Node* cover_ = nullptr;
  Node* window_ = nullptr;
  bool buttonFading_ = false;
  bool closing_ = false;
};

}  // namespace mv
