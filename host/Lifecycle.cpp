#include "host/Lifecycle.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <utility>

#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "engine/scene/Stage.h"
#include "engine/store/Store.h"
#include "host/Device.h"

namespace mv {
namespace {

namespace fs = std::filesystem;

constexpr const char* kLockFile = "in-use.lock";

int heldLock = -1;  // the descriptor of the lock file, while this program has the folder

// Two programs on one folder would each save over what the other saved. The lock is the system's own, so
// it goes with the process however that ends. False when another program has the folder; where no lock
// can be had (a folder that may not be written, and has none yet) nothing can be saved there either.
bool lockFolder(const std::string& folder) {
  const std::string path = fs::path(folder) / kLockFile;
  int lock = open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
  if (lock < 0) lock = open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (lock < 0) return true;
  if (flock(lock, LOCK_EX | LOCK_NB) != 0) {
    const bool taken = errno == EWOULDBLOCK;
    close(lock);
    return !taken;
  }
  heldLock = lock;
  return true;
}

}  // namespace

bool mountFolders(const std::string& assets, const std::string& writable) {
  std::error_code error;
  // The store holds the player's login, so a new folder is theirs alone.
  if (fs::create_directories(writable, error)) fs::permissions(writable, fs::perms::owner_all, error);
  if (!lockFolder(writable)) {
    logLine("another copy of the game is playing on the progress in " + writable +
            ", so this one does not start: each would save over what the other saved");
    return false;
  }
  files().setFolders(assets, writable);
  store().open(files().writablePath("store.db"));
  return true;
}

void shutDown() {
  device().setListener(nullptr);
  stage().clear();
  destroySingletons();
  if (heldLock >= 0) close(std::exchange(heldLock, -1));
}

std::string assetsBesideProgram() {
  std::error_code error;
  return fs::read_symlink("/proc/self/exe", error).replace_filename("assets");
}

}  // namespace mv
