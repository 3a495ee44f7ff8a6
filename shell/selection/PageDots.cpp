#include "shell/selection/PageDots.h"

namespace mv {

PageDots::PageDots(int pageCount, int currentPage)
    : Sprite("image/universal/Sp_SgFanyedi02.png"), pageCount_(pageCount) {
  for (int page = 0; page < pageCount; ++page) {
    addChildAt(make<Sprite>("image/universal/Sp_SgFanyedian02.png"), placeOf(page));
  }
  marker_ = addChildAt(make<Sprite>("image/universal/Sp_SgFanyedian01.png"), placeOf(currentPage));
}

// The dots start two steps in; the bar's picture allows for that.
Vec2 PageDots::placeOf(int page) const { return {width() * (page + 2) / (pageCount_ + 2), height() / 2}; }

}  // namespace mv
