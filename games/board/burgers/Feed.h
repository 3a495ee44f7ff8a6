// One layer of the burger on the plate. Its origin is its centre.
#pragma once

#include "engine/skeleton/Skeleton.h"

namespace mv::burgers {

class Feed : public Skeleton {
 public:
  enum Movement { kLand, kSquash, kFall };

  static Feed* create(const std::string& name) { return make<Feed>(name); }
  using Skeleton::Skeleton;

  // Where it comes to rest.
  Vec2 getLastPos() const { return lastPos_; }
  void setLastPos(Vec2 position) { lastPos_ = position; }
  // The colour of its crumbs.
  Color getFeedColor() const { return feedColor_; }
  void setFeedColor(Color color) { feedColor_ = color; }

 private:
  Vec2 lastPos_;
  Color feedColor_;
};

}  // namespace mv::burgers
