/*
 * Picks the card pictures and spacing for the screen and runs the pulse that marks a node. The
 * pulse carries a tag, so stopPulse ends it without naming the node's other actions.
 */
#include "games/board/solitaire/CardLook.h"

#include "core/data/Look.h"
#include "engine/action/Actions.h"
#include "engine/base/Format.h"
#include "games/board/solitaire/Rules.h"

namespace mv::solitaire {
namespace {

constexpr CardLook kPhone{"_i5", {91, 124}, 48};
constexpr CardLook kTablet{"", {107, 124}, 64};
constexpr int kPulseTag = 1;

std::string picture(const char* name, const char* suffix) {
  return format("image/Solitaire/zhipai_%s%s.png", name, suffix);
}

}  // namespace

const CardLook& CardLook::forScreen() { return *byScreen(&kPhone, &kPhone, &kTablet); }

std::string CardLook::front(int rank) const { return picture(rank == kWild ? "King" : "Zhengmian", suffix); }

std::string CardLook::back() const { return picture("Beimian", suffix); }

std::string CardLook::pile() const { return picture("Paizu", suffix); }

void startPulse(Node& node) {
  // Without this a second call could stack another pulse on the first, starting from a scale
  // between 1 and 1.1.
  stopPulse(node);
  node.run(forever(sequence(scaleTo(0.2f, 1.1f), scaleTo(0.1f, 1))), kPulseTag);
}

void stopPulse(Node& node) {
  node.stopAction(kPulseTag);
  node.setScale(1);
}

}  // namespace mv::solitaire
