/*
 * Keeps the points in step with two stored flags, each of which counts as true until it is
 * written. Opening the mail clears the first, which lets the theme point appear; opening the
 * themes after that clears the second.
 */
#include "shell/home/RedPoints.h"

#include "engine/nodes/Sprite.h"
#include "engine/store/Store.h"

namespace mv {
namespace {

constexpr char kPicture[] = "image/universal/zhujiemian_27.png";
constexpr char kMailUnseenKey[] = "MAIL_PROMPT";
constexpr char kThemesUnseenKey[] = "THEME_CLICK";

constexpr Vec2 kThemePointPlace{30, 85};
constexpr Vec2 kMailPointTopLeft{3, 77};
constexpr float kMailPointScale = 0.6f;
constexpr int kMailPointZ = 100;
// Finds the point in the slot again, so that a repeated call adds no second one.
constexpr int kMailPointTag = 123;

bool mailUnseen() { return store().boolean(kMailUnseenKey, true); }

}  // namespace

RedPoints::RedPoints(Node& mailSlot, Node& themesButton)
    : mailSlot_(mailSlot), themePoint_(themesButton.addChildAt(make<Sprite>(kPicture), kThemePointPlace)) {
  showThemeRedPoint();
}

void RedPoints::showMailRedPoint(bool hasMail) {
  if (!hasMail || !mailUnseen()) return mailSlot_.removeChild(kMailPointTag);
  if (mailSlot_.child(kMailPointTag)) return;
  Sprite* point = mailSlot_.addChild(make<Sprite>(kPicture), kMailPointZ, kMailPointTag);
  // Anchored by its top left corner, the point keeps that corner in place whatever its scale.
  point->setAnchor({0, 1});
  point->setPosition(kMailPointTopLeft);
  point->setScale(kMailPointScale);
}

void RedPoints::mailOpened() {
  store().setBoolean(kMailUnseenKey, false);
  mailSlot_.removeChild(kMailPointTag);
  showThemeRedPoint();
}

void RedPoints::themesOpened() {
  // A visit to the themes before the mail does not count, so the theme point still gets its turn.
  if (mailUnseen()) return;
  store().setBoolean(kThemesUnseenKey, false);
  showThemeRedPoint();
}

void RedPoints::showThemeRedPoint() {
  themePoint_->setVisible(!mailUnseen() && store().boolean(kThemesUnseenKey, true));
}

}  // namespace mv
