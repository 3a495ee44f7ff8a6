#include "shell/play/Destinations.h"

#include "engine/base/Log.h"

namespace mv {
namespace {

Node* notBuiltYet(const std::string& screen) {
  reportProblem("no such screen yet: " + screen);
  return nullptr;
}

}  // namespace

void goHome() { notBuiltYet("home"); }

void goToSelection() { notBuiltYet("selection"); }

Node* makeTreasureChest(int, Vec2, std::function<void()>) { return notBuiltYet("treasure chest"); }

Node* makeVideoReward() { return notBuiltYet("video reward"); }

Node* makeGameRanking() { return notBuiltYet("game ranking"); }

Node* makeSocialLogin() { return notBuiltYet("social login"); }

}  // namespace mv
