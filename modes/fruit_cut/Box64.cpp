/*
 * Builds thrown objects from a table that gives each kind its picture and juice names. createBox
 * sets their motion, names and tag, and update holds them still until the launch delay is used up.
 */
#include "modes/fruit_cut/Box64.h"

#include "engine/base/Random.h"
#include "modes/fruit_cut/Art.h"

namespace mv::fruit_cut {
namespace {

struct Looks {
  Kind kind;
  const char* name;  // picture 1 is the whole thing, 2 and 3 are its halves
  const char* juice;
};

constexpr Looks kLooks[] = {
    {Kind::FrenzyBanana, "banana", "boluoParticle.plist"},
    {Kind::FreezeBanana, "BingBanana", "xiangjiaoBParticle.plist"},
    {Kind::Bomb, "zizhadan", ""},
    {Kind::Pineapple, "boluo", "boluoParticle.plist"},
    {Kind::Strawberry, "caomei", "caomeiParticle.plist"},
    {Kind::Lemon, "ningmeng", "ningmengParticle.plist"},
    {Kind::Watermelon, "xigua", "xiguaParticle.plist"},
    {Kind::Kiwi, "mihoutao", "mihoutaoParticle.plist"},
    {Kind::Coconut, "yezi", "yeziParticle.plist"},
    {Kind::Apple, "apple", "pingguoParticle.plist"},
    {Kind::Banana, "banana_S", "xiangjiaoParticle.plist"},
    {Kind::Mango, "MangGuo", "mangguoParticle.plist"},
};

}  // namespace

Box64::Box64(std::string_view picture) : Flying(picture), launchDelay(random48() % 100 / 100.f) {}

void Box64::update(float dt) {
  launchDelay -= dt;
  // The step that ends the delay is passed on whole: with 0.01 s left and a dt of 0.016, the
  // object flies for 0.016 s.
  if (launchDelay <= 0) Flying::update(dt);
}

Box64* createBox(Vec2 velocity, Vec2 acceleration, Kind kind, float scale) {
  // A kind added to the enum needs a row in kLooks as well, since the search result is used
  // directly.
  const Looks& looks = *std::ranges::find(kLooks, kind, &Looks::kind);
  const float strength = randomPercent(100, 150);
  Box64* box = Box64::create(fruitPicture(std::string(looks.name) + "1"));
  box->velocity = velocity * strength;
  box->acceleration = acceleration * strength;
  box->spin = randomInt(90, 180);
  box->halfName = looks.name;
  box->juiceFile = looks.juice;
  // A bomb gets its kind's number here, 14, while Mode64 knows a bomb by kBombTag, 9.
  box->setTag(static_cast<int>(kind));
  box->setScale(scale);
  return box;
}

}  // namespace mv::fruit_cut
