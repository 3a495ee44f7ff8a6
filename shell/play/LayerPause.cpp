/*
 * Builds the pause window and wires its buttons. The resume button and the cover share one
 * callback, which closes the window and then resumes; quitting bypasses it. The switches read and
 * write the sound manager directly, so the window holds no setting of its own.
 */
#include "shell/play/LayerPause.h"

#include "core/audio/MusicManager.h"
#include "shell/common/Buttons.h"
#include "shell/common/Labels.h"
#include "shell/play/Destinations.h"

namespace mv {
namespace {

enum Tag {
  kSoundCaption = 46,
  kHeader = 100,
  kMusicCaption = 101,
  kResume = 200,
  kQuit = 201,
  kMusic = 202,
  kSound = 203,
  kTitle = 300,
};

constexpr int kCoverOpacity = 150;

}  // namespace

LayerPause::LayerPause(Callback resume) {
  const Callback goOn = [this, resume = std::move(resume)] { close(resume); };
  addCover(goOn, kCoverOpacity)->setOpacity(kDimmed);

  Layout* window = addPanel("theme/zanting/zanting.csb");
  // The title is looked up inside the header, but the two captions in the window itself.
  placeLabel(window->part(kHeader), kTitle, TextId::PauseTitle, 48);
  placeLabel(window, kMusicCaption, TextId::Music, 32)->setColor(kCaptionInk);
  placeLabel(window, kSoundCaption, TextId::Sound, 32)->setColor(kCaptionInk);
  button(kResume, goOn);
  button(kQuit, [this] { quit(); });
  addSwitch(
      kMusic, [] { return sounds().isMusicOn(); }, [](bool on) { sounds().setMusicOn(on); });
  addSwitch(
      kSound, [] { return sounds().isSoundOn(); }, [](bool on) { sounds().setSoundOn(on); });
  window->loop(window->allFrames());
  popIn();
}

void LayerPause::addSwitch(int tag, std::function<bool()> isOn, std::function<void(bool)> set) {
  Button* toggle = panel()->part<Button>(tag);
  showSwitch(toggle, isOn());
  // Captured by copy, since the parameters are gone by the time of a press.
  onPress(toggle, [=] {
    set(!isOn());
    // Asked again after the change, so the picture shows the state that was really taken on.
    showSwitch(toggle, isOn());
  });
}

void LayerPause::quit() {
  decide();
  goToSelection();
}

}  // namespace mv
