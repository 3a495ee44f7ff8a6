// The face of the chooser's action button: a tick for an owned theme, and the price of any other.
#pragma once

#include "core/config/ConfigRecords.h"

namespace mv {

class Button;
class ImageView;
class Label;
class Node;

class ThemeOffer {
 public:
  // Adds its parts to the button.
  explicit ThemeOffer(Button* button);

  // Also enables the button, unless the theme cannot be had.
  void show(const tagDataThemes& theme, bool owned);
  void disable();

 private:
  void showOwned(std::string caption);
  void showPrice(const char* picture, std::string price, const char* icon);

  Button* button_;
  ImageView* icon_;
  Label* caption_;
  Node* badge_;
};

}  // namespace mv
