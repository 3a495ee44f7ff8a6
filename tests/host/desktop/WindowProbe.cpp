// An application that only logs what the desktop host tells it, for window_test.sh. With --clipboard it
// prints what the clipboard holds, as any other program on the desktop would find it.
#include <SDL.h>

#include <cstdio>
#include <string_view>

#include "engine/app/Application.h"
#include "engine/base/Format.h"
#include "engine/base/Log.h"
#include "engine/scene/Stage.h"
#include "host/Device.h"
#include "host/desktop/Desktop.h"

namespace mv {
namespace {

constexpr Rect kVideoButton{0, 0, 100, 100};
constexpr Rect kShareButton{0, 1036, 100, 100};
constexpr const char* kSentence = "I scored 12 in Marble Vane 5";
constexpr const char* kLink = "https://example.org/marblevane";

void logTouch(const char* phase, const Touch& touch) {
  // Positions are rounded to whole units, which keeps the lines short and steady enough for a
  // script to match.
  logLine(format("%s %d %.0f %.0f", phase, touch.finger, touch.position.x, touch.position.y));
}

class Probe : public Application, public DeviceListener {
 public:
  bool startUp() override {
    device().setListener(this);
    // The scene has to be shown before the lines below, which reach it through the stage to add
    // their listeners.
    stage().showScene(make<Scene>());
    // The comma logs the touch first and then gives the true that this handler returns.
    stage().scene()->listen({.began = [](const Touch& touch) { return logTouch("down", touch), true; },
                             .ended = &Probe::released,
                             .cancelled = [](const Touch& touch) { logTouch("cancel", touch); }});
    stage().scene()->listenToTilt([](Vec2 tilt) {
      if (tilt.x > 0.1f) logLine("tilted right");
    });
    // Logged from a step rather than from here, so the line shows that the loop is turning and not
    // only that start-up was reached.
    stage().nextStep([] { logLine("running in " + device().language()); });
    return true;
  }
  void enterBackground() override { logLine("background"); }
  void enterForeground() override { logLine("foreground"); }
  ContextAttributes initContextAttributes() override { return {}; }

  void onVideoFinished(int ok) override { logLine(format("video %d", ok)); }
  void onAdsImageDownloadOk(const std::string&, const std::string&) override {}
  void onBackPressed() override { logLine("back"); }
  void onFacebookToken(const std::string&) override {}

 private:
  // Static, so that its address is a plain function that needs no Probe. Only the place of release
  // decides: a touch that began elsewhere and ends on a button still sets it off.
  static void released(const Touch& touch) {
    logTouch("up", touch);
    if (kVideoButton.contains(touch.position)) device().showVideo();
    if (kShareButton.contains(touch.position)) {
      device().share(kSentence);
      device().gotoLink(kLink);
    }
  }
};

}  // namespace
}  // namespace mv

int printClipboard() {
  // SDL reaches the clipboard through its video subsystem, so that has to be running even though
  // no window is opened.
  if (SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
  char* text = SDL_GetClipboardText();
  std::puts(text);
  // SDL hands the text over to the caller, who must give it back with SDL_free and not with free.
  SDL_free(text);
  SDL_Quit();
  return 0;
}

int main(int count, char** arguments) {
  // Answered before a Probe exists, so this mode starts no application and logs nothing of its
  // own.
  if (count == 2 && std::string_view(arguments[1]) == "--clipboard") return printClipboard();
  mv::Probe probe;
  return mv::runOnDesktop(probe, [] { return ""; });
}
