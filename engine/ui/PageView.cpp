/*
 * Places pages one view width apart, and shows one by scrolling to minus its index times that
 * width. A release picks the page, and arrived() reports when the scroll has ended.
 */
#include "engine/ui/PageView.h"

namespace mv {
namespace {

constexpr float kTurnSeconds = 0.25f;

}  // namespace

PageView::PageView(Size size) : ScrollView(size, Axis::Horizontal), turningDistance_(size.width / 2) {}

Node* PageView::addPage() {
  Node* page = container().addChildAt(make<Node>(), {width() * pageCount(), 0});
  page->setSize(size());
  setContentLength(width() * pageCount());
  return page;
}

void PageView::scrollToPage(int page) { goToPage(page, kTurnSeconds); }

void PageView::jumpToPage(int page) { goToPage(page, 0); }

void PageView::goToPage(int page, float seconds) {
  // In this order an empty view gives page 0, not -1.
  currentPage_ = std::max(0, std::min(page, pageCount() - 1));
  scrollTo({-width() * currentPage_, 0}, seconds);
}

void PageView::released() {
  // A tap during a turn finds the view between pages. Its pull counts as 0, and the turn to the
  // current page starts afresh from there.
  if (!dragged() && offset().x == -width() * currentPage_) return;  // a tap
  const float pull = dragged() ? lastTouch().position.x - lastTouch().start.x : 0;
  if (std::abs(pull) <= turningDistance_) return scrollToPage(currentPage_);
  scrollToPage(pull < 0 ? currentPage_ + 1 : currentPage_ - 1);
}

void PageView::arrived() { turnedHandler_(); }

}  // namespace mv
