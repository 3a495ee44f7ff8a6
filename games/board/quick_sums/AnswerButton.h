// One of the three answers: a button, the time that drains out of it, and its digit.
#pragma once

#include <functional>
#include <string>

#include "engine/nodes/Progress.h"
#include "engine/ui/ImageView.h"

namespace mv::quick_sums {

std::string calculatePicture(std::string_view name);

class AnswerButton : public Node {
 public:
  AnswerButton(int digit, std::function<void()> pressed, std::function<void()> chosen);

  void setTimeLeft(float percent) { fill_->setPercent(percent); }
  // Ready for a new sum.
  void open();
  void close();
  void markWrong();

 private:
  void swell(float seconds, float scale);
  Sprite* makeDigit() const;

  int digit_;
  ImageView* button_;
  BarProgress* fill_;
};

}  // namespace mv::quick_sums
