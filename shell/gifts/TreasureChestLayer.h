// A chest that drops in, waits to be opened, and bursts into watermelons. It credits them itself, tells
// its owner and goes. Everything is laid out about the origin, which belongs at the window's centre.
//
// Whatever the owner books along with the watermelons is saved with them in one write, so that no ending of
// the program can keep the one without the other.
#pragma once

#include <functional>

#include "engine/scene/Layer.h"

namespace mv {

class Button;
class Label;
class Skeleton;

class TreasureChestLayer : public Layer {
 public:
  using Callback = std::function<void()>;

  // The cover dims the home screen's counter, so a chest there shows a copy of it.
  enum class Kind { Plain, WithCounter };

  TreasureChestLayer(int amount, Vec2 counterPosition, Kind kind);

  // Called just before the layer removes itself.
  const Callback& getGameOverFunc() const { return done_; }
  void setGameOverFunc(Callback done) { done_ = std::move(done); }
  // Runs when the watermelons are paid, just before they are saved: the owner's part of the same payment.
  void setPaidWith(Callback bookkeeping) { bookkeeping_ = std::move(bookkeeping); }
  // The watermelons have been earned already, by a watched video: they are paid now, and the chest only
  // shows them.
  void setEarned() { pay(); }

 private:
  static void loadEffect();
  void dropChest();
  void addCounter(Vec2 position);
  void addOpenButton();

  void animationEvent(const std::string& movement);
  void setOpenable(bool openable);
  void open();

  void createFruit();
  void flash(Callback faded);
  void throwConfetti();
  void showAmount();
  void pay();
  void credit();
  void scatterWatermelons();
  void popWatermelon(Vec2 quadrant);
  void onAnimationEndRet();

  int amount_;
  bool openable_ = false;
  bool paid_ = false;
  Skeleton* chest_ = nullptr;
  Skeleton* glow_ = nullptr;
  Button* openButton_ = nullptr;
  Label* counter_ = nullptr;
  Callback done_;
  Callback bookkeeping_;
};

}  // namespace mv
