/*
 * Dresses the chooser's button for whichever theme is centred. The constructor adds icon, caption
 * and badge once, and show then rearranges them for each theme. The faces for owned and priced
 * themes share these parts, so each sets picture, positions and text anew instead of relying on
 * what the last one left.
 */
#include "shell/themes/ThemeOffer.h"

#include "core/data/GameDataManager.h"
#include "engine/base/Format.h"
#include "engine/nodes/Sprite.h"
#include "shell/common/Buttons.h"

namespace mv {
namespace {

enum Tag : int { kIcon = 666, kCaption = 777, kBadge = 6789 };

constexpr int kCaptionSize = 40;
constexpr int kBadgeZ = 99;
constexpr Vec2 kPriceOffset{-30, 0};
constexpr Vec2 kPriceIconOffset{70, 0};

}  // namespace

ThemeOffer::ThemeOffer(Button* button)
    : button_(button),
      icon_(button->addChild(make<ImageView>(), 0, kIcon)),
      caption_(addCaption(button, "", kCaptionSize)),
      badge_(button->addChild(make<Sprite>("theme/zhuti/theme_020.png"), kBadgeZ, kBadge)) {
  caption_->setTag(kCaption);
  badge_->setPosition(button->size().centre());
  badge_->setVisible(false);
  addCaption(badge_, TextId::ThemeUnavailable, kCaptionSize);
  showOwned("");
}

void ThemeOffer::show(const tagDataThemes& theme, bool owned) {
  // Ownership wins: an owned theme of this kind keeps its button enabled and has no badge.
  const bool unavailable = !owned && theme.priceKind == ThemePrice::Unavailable;
  badge_->setVisible(unavailable);
  button_->setEnabled(!unavailable);
  // An earlier showOwned may have hidden the icon behind a caption. This has to come before the
  // branches, as showOwned may hide it again.
  icon_->setVisible(true);
  if (owned) {
    showOwned(theme.priceKind == ThemePrice::FreeWithLabel ? gameData().getLocaleText(TextId::FreeTheme)
                                                           : "");
  } else if (theme.priceKind == ThemePrice::Watermelons) {
    showPrice("theme/zhuti/theme_004.png", std::to_string(theme.price),
              "image/universal/universal_Xigua.png");
  } else if (theme.priceKind == ThemePrice::Videos) {
    // The count is not capped at the price: 7 videos watched against a price of 5 read 7 / 5.
    const std::string progress = format("%d / %d", gameData().player().videosWatched, theme.price);
    showPrice("theme/zhuti/theme_022.png", progress, "theme/zhuti/theme_006.png");
  } else if (unavailable) {
    caption_->setText(gameData().getLocaleText(TextId::ThemeUnavailable));
  }
}

void ThemeOffer::disable() { button_->setEnabled(false); }

void ThemeOffer::showOwned(std::string caption) {
  button_->setPicture("theme/zhuti/theme_021.png");
  icon_->setPicture("theme/zhuti/theme_005.png");
  icon_->setPosition(button_->size().centre() + kOnButtonFace);
  // An empty caption asks for the tick, any other takes its place. The test must come before the
  // next line, which moves the text away.
  icon_->setVisible(caption.empty());
  caption_->setText(std::move(caption));
  caption_->setPosition(icon_->position());
}

void ThemeOffer::showPrice(const char* picture, std::string price, const char* icon) {
  button_->setPicture(picture);
  icon_->setPicture(icon);
  // Price and icon stand side by side: the text 30 to the left of the button's middle, the icon 70
  // to the right.
  icon_->setPosition(button_->size().centre() + kPriceIconOffset);
  caption_->setText(std::move(price));
  caption_->setPosition(button_->size().centre() + kPriceOffset);
}

}  // namespace mv
