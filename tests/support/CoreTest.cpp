/*
 * Starts the services on a new temporary folder, and can tear them down and start them again on
 * that folder, so that a test sees what the store kept.
 */
#include "tests/support/CoreTest.h"

#include <filesystem>

#include "core/bridge/BridgeAd.h"
#include "core/events/GlobalSchedule.h"
#include "engine/base/Files.h"
#include "engine/store/Store.h"

namespace mv {

EventLog::EventLog(const std::vector<const char*>& names) {
  for (const char* name : names) addQMHandler(name, 0);
}

CoreTest::CoreTest() : folder(testing::TempDir() + "core-XXXXXX") {
  EXPECT_TRUE(mkdtemp(folder.data()));
  files().setFolders(files().locate(""), folder);
  start();
}

CoreTest::~CoreTest() { std::filesystem::remove_all(folder); }

void CoreTest::restart() {
  // The assets folder and the time are read before the services are destroyed, and handed to the
  // new ones below.
  const std::string assets = files().locate("");
  const std::int64_t now = wallClock().now();
  stage().clear();
  destroySingletons();
  files().setFolders(assets, folder);
  wallClock().fixAt(now);
  stage().showScene(make<Scene>());
  start();
}

void CoreTest::start() {
  EXPECT_TRUE(store().open(files().writablePath("store")));
  GlobalSchedule::getInstance()->start();
  BridgeAd::listenToDevice();
}

}  // namespace mv
