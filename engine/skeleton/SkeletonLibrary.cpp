/*
 * Keeps the registered files in order of preference and reads each when a search first needs it.
 * Skeletons share ownership of the data, so dropping it here frees it only once none uses it, and
 * a later `find` reads the file again.
 */
#include "engine/skeleton/SkeletonLibrary.h"

#include "engine/base/Files.h"
#include "engine/skeleton/SkeletonData.h"
#include "engine/skeleton/SpriteFrames.h"

namespace mv {
namespace {

bool isNamedAfter(const std::string& file, const std::string& name) {
  // The added slashes make the whole file name count: "ui/hero.ExportJson" matches "hero", but
  // "superhero.ExportJson" does not.
  return ('/' + file).ends_with('/' + name + ".ExportJson");
}

}  // namespace

void SkeletonLibrary::add(const std::string& file) {
  const auto known = std::ranges::find(entries_, file, &Entry::file);
  if (known != entries_.end()) {
    // Moves the entry to the front and keeps the others in order: A, B, C becomes C, A, B.
    std::rotate(entries_.begin(), known, known + 1);
  } else if (files().exists(file)) {
    entries_.insert(entries_.begin(), {file});
  }
}

void SkeletonLibrary::add(const std::string& sheet, const std::string& frameList, const std::string& file) {
  if (files().exists(file)) spriteFrames().add(frameList, sheet);
  add(file);
}

void SkeletonLibrary::remove(const std::string& file) {
  const auto known = std::ranges::find(entries_, file, &Entry::file);
  if (known != entries_.end()) known->data = nullptr;
}

void SkeletonLibrary::purgeUnused() {
  for (Entry& entry : entries_) {
    // A count of one means that only this entry still holds the data.
    if (entry.data.use_count() == 1) entry.data = nullptr;
  }
}

std::shared_ptr<const SkeletonData> SkeletonLibrary::find(const std::string& name) {
  // Nearly every file is named after its animation, so the others are read only as a last resort.
  for (const bool namedAfterIt : {true, false}) {
    for (Entry& entry : entries_) {
      if (isNamedAfter(entry.file, name) != namedAfterIt) continue;
      // A file that fails to load stays null, so it is tried again at the next search that reaches
      // it.
      if (!entry.data) entry.data = SkeletonData::load(entry.file);
      if (entry.data && entry.data->name == name) return entry.data;
    }
  }
  return nullptr;
}

}  // namespace mv
