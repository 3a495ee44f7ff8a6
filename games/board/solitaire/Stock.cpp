/*
 * Ranks leave in the order they were given, and each take() repaints the number through
 * showCount().
 */
#include "games/board/solitaire/Stock.h"

#include "engine/text/Label.h"
#include "games/board/solitaire/CardLook.h"

namespace mv::solitaire {

Stock::Stock(std::vector<int> ranks)
    : ImageView(CardLook::forScreen().pile()),
      ranks_(std::move(ranks)),
      count_(addChild(make<Label>("", 32), 1)) {
  showCount();
}

int Stock::take() {
  const int rank = ranks_.front();
  ranks_.erase(ranks_.begin());
  showCount();
  return rank;
}

void Stock::showCount() {
  setVisible(!empty());
  // The last card lies alone, so a single back replaces the picture of the pile.
  if (ranks_.size() == 1) setPicture(CardLook::forScreen().back());
  count_->setText(std::to_string(ranks_.size()));
  count_->setPosition({width() * 0.55f, height() * 0.25f});
}

}  // namespace mv::solitaire
