// The animations that skeletons can be made from. A file is read when its first skeleton is made.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/base/Singleton.h"

namespace mv {

struct SkeletonData;

class SkeletonLibrary : public Singleton<SkeletonLibrary> {
 public:
  // Registers an ".ExportJson" file. Doing so again, or with a file that is not there, is harmless.
  void add(const std::string& file);
  // The same, and adds the frames of one of its sheets, which has to be there if the file is.
  void add(const std::string& sheet, const std::string& frameList, const std::string& file);
  // Frees what was read from the file. The name stays known, because a scene's cleanup comes after the next
  // scene has registered its files.
  void remove(const std::string& file);

  // The same for every animation that no skeleton is showing.
  void purgeUnused();

  // From the file registered last that has an animation of that name; null if there is none.
  std::shared_ptr<const SkeletonData> find(const std::string& name);

 private:
  struct Entry {
    std::string file;
    std::shared_ptr<const SkeletonData> data;
  };

  std::vector<Entry> entries_;  // the latest first
};

inline SkeletonLibrary& skeletons() { return *SkeletonLibrary::getInstance(); }

}  // namespace mv
