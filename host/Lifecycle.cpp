#include "host/Lifecycle.h"

#include <filesystem>

#include "engine/base/Files.h"
#include "engine/scene/Stage.h"
#include "engine/store/Store.h"
#include "host/Device.h"

namespace mv {

namespace fs = std::filesystem;

void mountFolders(const std::string& assets, const std::string& writable) {
  std::error_code error;
  // The store holds the player's login, so a new folder is theirs alone.
  if (fs::create_directories(writable, error)) fs::permissions(writable, fs::perms::owner_all, error);
  files().setFolders(assets, writable);
  store().open(files().writablePath("store.db"));
}

void shutDown() {
  device().setListener(nullptr);
  stage().clear();
  destroySingletons();
}

std::string assetsBesideProgram() {
  std::error_code error;
  return fs::read_symlink("/proc/self/exe", error).replace_filename("assets");
}

}  // namespace mv
