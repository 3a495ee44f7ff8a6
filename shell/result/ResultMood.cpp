/*
 * Holds one row per result state and derives the paths of its skeleton files from the animation's
 * name.
 */
#include "shell/result/ResultMood.h"

#include "engine/base/Format.h"
#include "engine/skeleton/SkeletonLibrary.h"

namespace mv {
namespace {

// Indexed by `GV_STATE`, so the rows must stay in the order win, fail, record.
constexpr ResultMood kMoods[] = {
    {"ji_shengli", 0, "music/Marblechip_victory.mp3", nullptr},
    {"ji_shibai", 0, "music/Cry.mp3", "music/GameFail2.mp3"},
    {"ji_pojilu", 2, "music/RecordBreaking.mp3", "music/Historyrecord.mp3"},
};

std::string fileOf(const char* animation, const std::string& ending) {
  return format("effect/%s/%s%s", animation, animation, ending.c_str());
}

}  // namespace

void ResultMood::load() const {
  const std::string file = fileOf(animation, ".ExportJson");
  skeletons().add(file);
  // For "ji_pojilu" with 2 sheets this adds ji_pojilu0 and ji_pojilu1, each as .png with .plist;
  // with 0 it adds nothing.
  for (int sheet = 0; sheet < ownSheets; ++sheet)
    skeletons().add(fileOf(animation, format("%d.png", sheet)), fileOf(animation, format("%d.plist", sheet)),
                    file);
}

void ResultMood::unload() const { skeletons().remove(fileOf(animation, ".ExportJson")); }

const ResultMood& moodOf(GameOverLayer::GV_STATE state) { return kMoods[static_cast<int>(state)]; }

}  // namespace mv
