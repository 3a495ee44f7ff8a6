/*
 * Shows a pointing hand after one second and then every six, and counts how often the player
 * follows it. prompting_ is true from the start of a prompt until its movement ends or a tap
 * answers it. The hints left are kept in the store, starting from five, so the count outlasts this
 * node.
 */
#include "shell/home/FingerHint.h"

#include "engine/action/Actions.h"
#include "engine/store/Store.h"

namespace mv {
namespace {

constexpr char kHintsLeftKey[] = "KICK_FINGER";
constexpr int kHints = 5;
constexpr char kPromptTimer[] = "prompt";
constexpr float kFirstPromptSeconds = 1;
constexpr float kPromptSeconds = 6;

int hintsLeft() { return store().integer(kHintsLeftKey, kHints); }

}  // namespace

FingerHint* FingerHint::createIfWanted() {
  if (hintsLeft() <= 0) return nullptr;
  skeletons().add("effect/shouzhi/shouzhi0.png", "effect/shouzhi/shouzhi0.plist",
                  "effect/shouzhi/shouzhi.ExportJson");
  return make<FingerHint>();
}

FingerHint::FingerHint() : Skeleton("shouzhi") {
  onComplete([this](const std::string&) { prompting_ = false; });
  run(sequence(delay(kFirstPromptSeconds), call([this] { showPromptFinger(); })));
  promptRegularly();
}

void FingerHint::heroTapped() {
  if (!prompting_) return;
  // Clearing the flag makes a prompt count once, however many taps follow.
  prompting_ = false;
  setVisible(false);
  store().setInteger(kHintsLeftKey, hintsLeft() - 1);
  // Restarting the timer puts the next prompt a full six seconds after the tap. With no hints left
  // it stays stopped.
  stopTimer(kPromptTimer);
  if (hintsLeft() > 0) promptRegularly();
}

void FingerHint::showPromptFinger() {
  setVisible(true);
  prompting_ = true;
  play(0, Looping::Once);
}

void FingerHint::promptRegularly() {
  every(kPromptSeconds, kPromptTimer, [this] { showPromptFinger(); });
}

}  // namespace mv
