// One stop on the path: one or two turning bands of deadly arcs about a prize, and the countdown that
// starts when the player lands in it.
#pragma once

#include "engine/nodes/Sprite.h"

namespace mv::ring_dash {

inline constexpr char kDotPicture[] = "image/OneMoreDash/Onemoredash_Point.png";

class DashRings : public Node {
 public:
  enum class Prize { Point, Star, Watermelon };

  static DashRings* create(bool twoBands) { return make<DashRings>(twoBands); }
  explicit DashRings(bool twoBands);

  float maxWidth() const { return maxWidth_; }

  // Turns the bands by a step, whatever the time.
  virtual void upData(float dt = 0);
  // The length of the dash that leads here.
  virtual float getgameDirection() const { return gameDirection_; }
  virtual void setgameDirection(float distance) { gameDirection_ = distance; }
  // Whether the player has gone far enough on for it to be dropped.
  virtual bool getIsDelete() const { return isDelete_; }
  virtual void setIsDelete(bool isDelete) { isDelete_ = isDelete; }
  // Whether a watermelon is its prize.
  virtual bool getIsSpecial() const { return isSpecial_; }
  virtual void setIsSpecial(bool isSpecial) { isSpecial_ = isSpecial; }
  // Set by the landing, after which nothing here kills.
  virtual bool getCollisionDetection() const { return collisionDetection_; }
  virtual void setCollisionDetection(bool landedOn) { collisionDetection_ = landedOn; }

  void setPrize(Prize prize);
  Prize prize() const { return prize_; }
  Node& centreItem() const { return *centreItem_; }

  bool isDead(Vec2 playerWorldPos, float playerRadius) const;

  // The landing: the bands burst and the countdown starts.
  void setCurrentState();
  bool countdownRunning() const { return countdownRunning_; }
  void freezeCountdown() { countdown_->stopAllActions(); }
  void refillCountdown() { countdown_->setScale(bandScale_); }

 private:
  enum class E_RingType { Half, Third, Fifth, Sixth, SixthAgain, WidePair, NarrowPair };
  enum Band { kFirstBand = 1, kSecondBand };

  static constexpr int kPrizeTag = 990;  // a star or a watermelon

  void initWithData(bool twoBands);
  Sprite* addHiddenCircle();
  Sprite* createRings(E_RingType type, float scale, Band tag);
  void addPiece(Sprite& band, const std::string& picture, float degrees);

  Node* container_ = nullptr;
  Sprite* outline_ = nullptr;
  Sprite* countdown_ = nullptr;
  Sprite* centreItem_ = nullptr;
  std::vector<Sprite*> balls_;  // unseen; they alone kill
  Prize prize_ = Prize::Point;
  float gameDirection_ = 0;  // px
  float bandScale_ = 1;      // of the first band and the countdown
  float speed_ = 0;          // degrees a step
  float maxWidth_ = 0;
  bool isDelete_ = false;
  bool isSpecial_ = false;
  bool collisionDetection_ = false;
  bool countdownRunning_ = false;
};

}  // namespace mv::ring_dash
