/*
 * Builds the tap hint, the help button and the help window as children of the bar, and keeps a
 * pointer to each for as long as it is up. Opening hides the hint and lays a cover under the
 * window; closing plays a short animation, and only its last step brings back hint and button and
 * removes window and cover. Null pointers mean that a piece is absent, and two flags keep an
 * animation that is under way from being started twice.
 */
#include "shell/score_bar/Help.h"

#include "core/data/GameDataManager.h"
#include "core/effects/EffectManager.h"
#include "engine/action/Actions.h"
#include "engine/layout/Layout.h"
#include "engine/nodes/NineSlice.h"
#include "engine/ui/Text.h"
#include "shell/common/Buttons.h"
#include "shell/common/Cover.h"
#include "shell/common/Labels.h"
#include "shell/play/CurrentGame.h"
#include "shell/score_bar/BarSpace.h"

namespace mv {
namespace {

enum Tag {
  kHeader = 100,
  kPicture = 101,
  kHeroStand = 102,
  kOk = 200,
  kTitle = 301,
  kOkCaption = 302,
  kText = 1000
};
enum Depth { kCoverZ = 99, kWindowZ = 100 };

constexpr int kCoverOpacity = 127;
constexpr float kHintPadding = 38;  // px on either side of the words
constexpr float kHintRoom = 440;

Vec2 buttonCorner() { return {bar_space::left(), -82}; }

// A pill that is only as wide as its words, with a finger tapping on its left end.
Node* makeTapHint() {
  Label* words = gameData().getLocaleLabel(currentGame().hint, 28);
  words->shrinkToFit(kHintRoom);
  auto* pill = make<NineSlice>("image/universal/universal_tap_1.png");
  // Words 200 px wide make a pill of 276 px. As they shrink to fit 440 px, it stays within 516 px.
  pill->setSize({words->width() + 2 * kHintPadding, pill->height()});
  // Lets the blinking of the whole hint reach the words and the finger.
  pill->setPassesOpacity(true);
  pill->addChildAt(words, pill->size().centre());
  pill->addChildAt(make<Sprite>("image/universal/tap_finger.png"), {0, pill->height() / 2})
      ->run(forever(sequence(scaleTo(0.15f, 0.88f), scaleTo(0.35f, 1))));
  return pill;
}

Layout* makeWindow() {
  Layout* window = make<Layout>("theme/help/help.csb");
  // The stand is at (-200, 244), behind the window, and gives the hero his size on this screen.
  window->part(kHeroStand)->addChild(effects().createPlayer(true));
  placeLabel(window->part(kHeader), kTitle, TextId::HelpTitle, 48);
  placeLabel(window->part(kOk), kOkCaption, TextId::Ok, 45);
  // Without a game mode the window keeps the picture and text that its layout came with.
  if (!gameData().gameMode()) return window;

  window->part<Sprite>(kPicture)->setPicture("theme/help/" + gameData().gameKey() + "_help_pic.png");
  Text* text = window->part<Text>(kText);
  text->setColor(kBodyInk);
  text->setText(GameDataManager::textReplace(gameData().localized(currentGame().help)));
  return window;
}

}  // namespace

void Help::addTapHint() {
  tapHint_ = bar_.addChildAt(makeTapHint(), {0, -windowHeight() / 4});
  // Starts invisible, so that the first fade in does not begin with a jump. One blink takes 2 s.
  tapHint_->setOpacity(0);
  tapHint_->run(forever(sequence(fadeIn(1), fadeOut(1))));
}

void Help::addButton() {
  // This also runs after each closing of the window, when the button may still be there.
  if (button_) return button_->setVisible(true);

  Button* button = bar_.addChildAt(make<Button>("image/universal/universal_help.png"), buttonCorner());
  button->setAnchor({0, 1});
  button->onClick([this] { open(); });
  button->setScale(0);
  button->run(sequence(scaleTo(0.2f, 1.2f), scaleTo(0.1f, 0.9f), scaleTo(0.1f, 1.1f), scaleTo(0.1f, 1)));
  button_ = button;
}

void Help::removeButtonAndHint() {
  if (tapHint_) std::exchange(tapHint_, nullptr)->removeFromParent();
  // The flag turns away a second call during the half second of fading, which would queue another
  // removal.
  if (!button_ || std::exchange(buttonFading_, true)) return;

  const auto forget = [this] {
    button_ = nullptr;
    buttonFading_ = false;
  };
  // The pointer is forgotten before the node goes, so a later `addButton` makes a new button and
  // does not touch a removed one.
  button_->run(sequence(fadeOut(0.5f), call(forget), removeSelf()));
}

void Help::open() {
  if (window_) return;
  if (tapHint_) tapHint_->setVisible(false);
  cover_ = bar_.addChildAt(makeCover(kCoverOpacity, [this] { close(); }), bar_space::lowerLeft(), kCoverZ);
  Layout* window = bar_.addChildAt(makeWindow(), bar_space::centre(), kWindowZ);
  onPress(window->part<Button>(kOk), [this] { close(); });
  window_ = window;
}

// The window shrinks into the corner where its button then appears.
void Help::close() {
  // OK and the cover both lead here, and either can be tapped again while the window shrinks.
  if (!window_ || std::exchange(closing_, true)) return;
  window_->run(sequence(scaleTo(0.1f, 1.1f), together(scaleTo(0.25f, 0.01f), moveTo(0.25f, buttonCorner())),
                        call([this] { windowClosed(); })));
}

void Help::windowClosed() {
  closing_ = false;
  if (tapHint_) tapHint_->setVisible(true);
  addButton();
  // A null window is what allows `open` to work again.
  std::exchange(window_, nullptr)->removeFromParent();
  std::exchange(cover_, nullptr)->removeFromParent();
}

}  // namespace mv
