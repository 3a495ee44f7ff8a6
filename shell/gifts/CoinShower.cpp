/*
 * Fills a panel with a heap of ten sprites and sends each to the target on its own chain of
 * actions. heap() draws the places, showerCoins() builds the sprites, and countUp() runs at each
 * landing. The label's own text is the running total, so it must hold a plain number when the
 * shower starts.
 */
#include "shell/gifts/CoinShower.h"

#include <cstdlib>

#include "core/audio/MusicManager.h"
#include "core/util/Numbers.h"
#include "engine/action/Actions.h"
#include "engine/base/Random.h"
#include "engine/nodes/Sprite.h"

namespace mv {
namespace {

constexpr Vec2 kArrivalOffset{-60, 0};

struct Place {
  Vec2 offset;
  int z;
};

// Three rows, from the back to the front.
std::vector<Place> heap() {
  const auto aside = [] { return randomReal(25, 30); };
  const auto up = [] { return randomReal(20, 25); };
  const auto down = [] { return -randomReal(10, 15); };
  return {{{-aside(), up()}, 1},   {{0, up()}, 1},   {{aside(), up()}, 1},  //
          {{-aside() - 10, 5}, 2}, {{-10, 5}, 2},    {{10, 5}, 2},          {{aside() + 10, 5}, 2},
          {{-aside(), down()}, 3}, {{0, down()}, 3}, {{aside(), down()}, 3}};
}

void countUp(Label& balance, int amount) {
  balance.setText(std::to_string(saturatingSum(std::atoi(balance.text().c_str()), amount)));
  sounds().playEffect("music/Coin.mp3");
}

}  // namespace

void showerCoins(Node& panel, int amount, const Node& target, Label& balance) {
  const std::vector<Place> places = heap();
  // Whole-number division over ten places: 150 gives 15 a coin. An amount that is a multiple of
  // ten is counted up in full.
  const int share = amount / static_cast<int>(places.size());
  for (const Place& place : places) {
    auto* coin = make<Sprite>("image/universal/universal_coin.png");
    panel.addChildAt(coin, panel.size().centre() + place.offset, place.z)->setScale(0.1f);
    // Swelling takes 0.6 s and the flight at most 0.7 s, so the last coin lands by 1.3 s, within
    // kCoinShowerSeconds.
    const float flightSeconds = static_cast<float>(randomInt(0, 4) + 3) / 10;
    // The action holds a reference to the label, which must outlive the flight.
    coin->run(sequence(scaleTo(0.3f, 1.2f), scaleTo(0.15f, 0.8f), scaleTo(0.15f, 1),
                       easeSineIn(moveTo(flightSeconds, target.position() + kArrivalOffset)),
                       call([&balance, share] { countUp(balance, share); }), removeSelf()));
  }
}

}  // namespace mv
