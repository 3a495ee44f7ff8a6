// The part of GameDataManager that all screens look and feel alike by: labels, pops, presses and sharing.
#include "core/audio/MusicManager.h"
#include "core/bridge/BridgeAd.h"
#include "core/data/GameDataManager.h"
#include "engine/action/Actions.h"
#include "engine/scene/Stage.h"
#include "engine/text/Label.h"
#include "engine/ui/BitmapText.h"
#include "engine/ui/Widget.h"

namespace mv {
namespace {

constexpr float kPressedScale = 1.05f;
constexpr float kPressSeconds = 0.05f;

constexpr int kSharePictureZ = 999;
constexpr int kShareCoverZ = 1000;
constexpr float kSharePictureSeconds = 0.8f;

// Calling an empty `std::function` throws, so without `done` the action is returned unchanged.
Action followedBy(Action action, std::function<void()> done) {
  return done ? sequence(action, call(std::move(done))) : action;
}

}  // namespace

Label* GameDataManager::getLocaleLabel(TextId id, int size) const {
  return getLocaleLabel(getLocaleText(id), size);
}

Label* GameDataManager::getLocaleLabel(std::string text, int size) {
  return make<Label>(std::move(text), size);
}

Label* GameDataManager::BMFontToLabel(Node* parent, int childTag, TextId id, int size, int newTag) const {
  return BMFontToLabel(parent, childTag, getLocaleText(id), size, newTag);
}

Label* GameDataManager::BMFontToLabel(Node* parent, int childTag, std::string text, int size, int newTag) {
  BitmapText* placeholder = parent->child<BitmapText>(childTag);
  if (!placeholder) return nullptr;
  // Only blanked, not removed: it stays in the parent under its tag, and its position, anchor,
  // colour and room are still needed below.
  placeholder->setText("");
  Label* label = parent->addChild(getLocaleLabel(std::move(text), size), 0, newTag);
  label->setPosition(placeholder->position());
  label->setAnchor(placeholder->anchor());
  label->setColor(placeholder->color());
  // The text's length differs between languages, so the label is fitted to the space that the
  // layout gave the bitmap text.
  label->shrinkToFit(placeholder->room());
  return label;
}

Action GameDataManager::createPopIn(std::function<void()> done) {
  sounds().playEffect("music/Popup.mp3");
  // No starting scale is set here, so the node should be small before the action is run. `done`
  // follows after 0.4 s.
  const Action swell = together(scaleTo(0.2f, 1.1f), fadeIn(0.2f));
  return followedBy(sequence(swell, scaleTo(0.1f, 0.9f), scaleTo(0.1f, 1)), std::move(done));
}

Action GameDataManager::createPopOut(std::function<void()> done) {
  sounds().playEffect("music/Popdown.mp3");
  // The node ends at scale 0 but stays in its parent, so a caller that wants it gone removes it in
  // `done`.
  return followedBy(sequence(scaleTo(0.2f, 1.1f), scaleTo(0.1f, 0)), std::move(done));
}

void GameDataManager::showButtonClickAction(Node* button, TouchPhase phase, bool withSound, float baseScale) {
  if (phase == TouchPhase::Began) {
    // A button whose normal scale is 0.8 swells to 0.84. Without the right `baseScale` it would
    // jump to another size at a press.
    button->run(scaleTo(kPressSeconds, baseScale * kPressedScale));
    if (withSound) sounds().playEffect("music/Button.mp3");
  } else if (phase != TouchPhase::Cancelled) {
    // The swelling must stop before the scale is set, or it would go on and overwrite it. This
    // also ends whatever other action runs on the button.
    button->stopAllActions();
    button->setScale(baseScale);
  }
}

void GameDataManager::share(Node* parent, const std::string& title, const std::string& scoreText,
                            bool whole) const {
  // The cover lies above the picture and takes the touches for 0.8 s, so that nothing below can be
  // pressed, such as the share button again.
  Widget* cover = parent->addChildAt(make<Widget>(windowSize()), windowCentre(), kShareCoverZ);
  cover->setTouchEnabled(true);
  // Without a factory there is no picture, and the sharing goes ahead all the same.
  const Ref<Node> picture =
      makeSharePicture_ ? parent->addChild(makeSharePicture_(title, scoreText), kSharePictureZ) : nullptr;
  // Captured by value, because this runs after `share` has returned: the strings are copied even
  // though they are references here, and the copied Ref keeps the picture alive.
  const auto finish = [=] {
    cover->removeFromParent();
    if (picture) picture->removeFromParent();
    BridgeAd::share(title, scoreText, whole);
  };
  cover->run(sequence(delay(kSharePictureSeconds), call(finish)));
}

}  // namespace mv
