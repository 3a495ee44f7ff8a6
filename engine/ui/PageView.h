// Pages side by side, one in view at a time. A drag that is long enough turns to the next.
#pragma once

#include "engine/ui/ScrollView.h"

namespace mv {

class PageView : public ScrollView {
 public:
  explicit PageView(Size size);

  // A new, empty page of the view's size, after the others.
  Node* addPage();
  int pageCount() const { return container().childCount(); }
  int currentPage() const { return currentPage_; }
  void scrollToPage(int page);
  void jumpToPage(int page);

  void setTurningDistance(float distance) { turningDistance_ = distance; }
  // Called whenever the view has settled, also back on the page that it was on.
  void onTurned(std::function<void()> handler) { turnedHandler_.set(std::move(handler)); }

 private:
  void released() override;
  void arrived() override;
  void goToPage(int page, float seconds);

  Handler<> turnedHandler_;
  float turningDistance_;
  int currentPage_ = 0;
};

}  // namespace mv
