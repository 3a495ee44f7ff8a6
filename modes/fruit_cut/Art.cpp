/*
 * Rolls random factors and adds the brief flash and juice of a cut to whichever layer the caller
 * passes.
 */
#include "modes/fruit_cut/Art.h"

#include "shell/play/Kit.h"

namespace mv::fruit_cut {

float randomPercent(int least, int most) { return randomInt(least, most) / 100.f; }

void addDaoGuang(Node& layer, Vec2 point) {
  Sprite* flash = layer.addChildAt(make<Sprite>(fruitPicture("xiaoDaoGuang")), point, kBladeFlashZ);
  const int way = randomInt(0, 1) ? 1 : -1;
  flash->setRotation(way * randomInt(0, 30));
  flash->setScale(randomPercent(85, 100));
  flash->setColor({250, 232, 211});
  // The flash shows for 0.1 s, fades for another 0.1 s and then removes itself, so a caller has no
  // pointer to keep.
  flash->run(sequence(delay(0.1f), fadeOut(0.1f), call([flash] { labMoveEnd(*flash); })));
}

void labMoveEnd(Node& node) { node.removeFromParent(); }

void splashJuice(Node& layer, std::string_view juiceFile, Vec2 point, float scale, int z) {
  Particles* juice = addParticles(layer, artFile(juiceFile), point, z);
  juice->setScale(scale);
  juice->setSpace(ParticleSpace::Grouped);
}

}  // namespace mv::fruit_cut
