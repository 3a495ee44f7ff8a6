/*
 * Gathers the frames of all lists in one table keyed by name, so a name that a later list repeats
 * takes that list's sheet and rectangle.
 */
#include "engine/skeleton/SpriteFrames.h"

#include "engine/base/Json.h"

namespace mv {

void SpriteFrames::add(const std::string& frameList, const std::string& sheet) {
  if (!lists_.insert(frameList).second) return;
  for (const auto& [name, rect] : Json::load(frameList).members()) {
    frames_[name] = {sheet,
                     {rect.at(0).number(), rect.at(1).number(), rect.at(2).number(), rect.at(3).number()}};
  }
}

const SpriteFrame* SpriteFrames::find(const std::string& name) const {
  const auto found = frames_.find(name);
  return found == frames_.end() ? nullptr : &found->second;
}

}  // namespace mv
