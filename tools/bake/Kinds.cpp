/*
 * Picks the planner for a source by comparing its path with a table of endings, from the top down.
 */
#include "tools/bake/Kinds.h"

#include <string_view>

#include "tools/bake/PlainData.h"
#include "tools/bake/animation/Animations.h"
#include "tools/bake/config/Configuration.h"
#include "tools/bake/font/Fonts.h"
#include "tools/bake/layout/Layouts.h"
#include "tools/bake/particles/Particles.h"
#include "tools/bake/sound/Sounds.h"
#include "tools/bake/svg/Pictures.h"

namespace mv::bake {
namespace {

// For what only other sources, or people, read.
void planNothing(Plan&) {}

// The ending is compared with the whole path, not only the file's name. That is why "/game.json"
// can have a slash, which keeps a name like "endgame.json" from fitting.
struct Kind {
  std::string_view ending;
  void (*plan)(Plan&);
};

// The first ending that fits counts.
constexpr Kind kKinds[] = {
    {".particles.json", planParticles},
    {".font.json", planBitmapFonts},
    {".typefaces.json", planTypefaces},
    {".svg", planPictures},
    {".css", planNothing},
    {".anim.json", planAnimations},
    {".rig.json", checkRig},
    {".data.json", planPlainData},
    {".md", planNothing},
    {".layout.json", planLayouts},
    {".pieces.json", planNothing},
    {".sounds", planSounds},
    {".abc", planNothing},
    {".config.json", planConfiguration},
    {".table.json", planNothing},
    {"/game.json", planNothing},
};

}  // namespace

void planSource(Plan& plan) {
  for (const Kind& kind : kKinds) {
    if (plan.source().ends_with(kind.ending)) return kind.plan(plan);
  }
  // Unlike a kind that plans nothing, which passes without jobs, an unknown ending is an error and
  // so stops the whole bake.
  plan.fail("no kind of source has this ending");
}

}  // namespace mv::bake
