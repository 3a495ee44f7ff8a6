// A bar with one dot for each page, and a marker on the dot of the page in view.
#pragma once

#include "engine/nodes/Sprite.h"

namespace mv {

class PageDots : public Sprite {
 public:
  PageDots(int pageCount, int currentPage);

  void markPage(int page) { marker_->setPosition(placeOf(page)); }

 private:
  Vec2 placeOf(int page) const;

  int pageCount_;
  Sprite* marker_ = nullptr;
};

}  // namespace mv
