/*
 * Builds the exit dialog as a layer on the running scene, where its tag makes sure that there is
 * one at a time. The constructor lays a dark cover over the window, then arranges the title and
 * the buttons around a middle box. That box is the promotion's frame or, without a picture, a
 * small empty gap, so the same layout serves both cases.
 */
#include "core/dialog/DialogueTipForAndroid.h"

#include "core/bridge/BridgeAd.h"
#include "engine/action/Actions.h"
#include "engine/base/Files.h"
#include "engine/base/Random.h"
#include "engine/scene/Stage.h"
#include "engine/text/Label.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Panel.h"
#include "host/Device.h"

namespace mv {
namespace {

constexpr Color kFrameTints[] = {
    {65, 166, 244}, {244, 208, 65}, {169, 65, 244}, {244, 65, 125}, {106, 244, 65}};
constexpr Color kButtonTextColor{19, 93, 215};
constexpr int kCoverOpacity = 200;
constexpr int kFrameTag = 1001;
constexpr float kPromotionScale = 0.81f;
constexpr float kMomentSeconds = 0.01f;

// Design units.
constexpr float kFrameLift = 40;
constexpr float kGap = 20;
constexpr float kButtonGap = 15;

ImageView* makeButton(const char* caption, std::function<void()> onClick) {
  ImageView* button = make<ImageView>("android_backbutton.png");
  button->addChildAt(make<Label>(caption, 35, kButtonTextColor), button->size().centre(), 3);
  button->onClick(std::move(onClick));
  return button;
}

// `show` comes first because the frame is invisible until then.
Action picOutAct() { return sequence(show(), scaleTo(0.15f, 1.1f), scaleTo(0.1f, 1)); }

}  // namespace

void DialogueTipForAndroid::addTip(const std::string& picture, const std::string& link) {
  Scene* scene = stage().scene();
  if (!scene || stage().inTransition()) return;
  // The dialog that is there keeps the picture and link it was made with, and the new ones are
  // ignored.
  if (Node* dialog = scene->child(kTag)) return dialog->setVisible(!dialog->visible());
  scene->addChild(make<DialogueTipForAndroid>(picture, link), kTag, kTag);
}

DialogueTipForAndroid::DialogueTipForAndroid(const std::string& picture, const std::string& link) {
  // Both bounds can be drawn, hence the - 1: five tints give 0 to 4.
  const Color frameTint = kFrameTints[randomInt(0, std::ssize(kFrameTints) - 1)];
  const Vec2 centre = windowCentre();
  Panel* cover = addChildAt(make<Panel>(windowSize(), kBlack, kCoverOpacity), centre);
  cover->setAnchor({0.5f, 0.5f});
  // Keeps touches from reaching the scene below while the dialog is open.
  cover->setTouchEnabled(true);

  // The title stands on this box and the buttons hang below it.
  const Rect middle = picture.empty() ? Rect(centre, {0, kGap})
                                      : Rect::around(centre + Vec2{0, kFrameLift},
                                                     addPromotion(picture, link, frameTint)->size());
  Label* title = addChild(make<Label>("EXIT THE GAME?", 60));
  title->setPosition({centre.x, middle.top() + title->height() / 2});
  Node* row = addButtonRow();
  row->setPosition({centre.x, middle.bottom() - kGap - row->height() / 2});
}

Node* DialogueTipForAndroid::addPromotion(const std::string& picture, const std::string& link,
                                          Color frameTint) {
  ImageView* frame = addChild(make<ImageView>("android_kuang.png"), 0, kFrameTag);
  frame->setPosition(windowCentre() + Vec2{0, kFrameLift});
  frame->setColor(frameTint);
  // Hidden and at scale 0 until the action below pops it in a moment later.
  frame->setScale(0);
  frame->setVisible(false);
  frame->run(sequence(delay(kMomentSeconds), picOutAct()));

  // The z of -1 puts the picture behind its frame, whose border then covers the picture's edges.
  // As a child of the frame it grows along with it.
  ImageView* promotion =
      frame->addChildAt(make<ImageView>(files().writablePath(picture)), frame->size().centre(), -1);
  promotion->setScale(kPromotionScale);
  // The link is copied, since the reference is not valid for as long as the dialog lives. It opens
  // when the finger goes down, not at its release.
  promotion->onTouch([link](TouchPhase phase, const Touch&) {
    if (phase == TouchPhase::Began) BridgeAd::gotoLink(link);
  });
  return frame;
}

Node* DialogueTipForAndroid::addButtonRow() {
  ImageView* yes = makeButton("YES", [] { device().quit(); });
  // Removing the dialog destroys this button too, so it waits a moment and does not happen inside
  // the button's own click handler.
  ImageView* no = makeButton("NO", [this] { run(sequence(delay(kMomentSeconds), removeSelf())); });
  ImageView* more = makeButton("MORE", BridgeAd::gotoMore);

  Widget* row = addChild(make<Widget>(Size{width(), no->height()}));
  // The step is taken from one button and used for all, which relies on their sharing one picture.
  // A width of 150 puts the centres 165 apart.
  const Vec2 step{no->width() + kButtonGap, 0};
  row->addChildAt(yes, row->size().centre() - step);
  row->addChildAt(no, row->size().centre());
  row->addChildAt(more, row->size().centre() + step);
  return row;
}

}  // namespace mv
