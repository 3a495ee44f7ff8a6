// A fixture for the core services without the shell: an empty scene, a scripted device, the event hub
// running, and a store in a temporary folder.
#pragma once

#include <string>
#include <vector>

#include "core/events/QMEvent.h"
#include "host/scripted/ScriptedDevice.h"
#include "tests/support/StageTest.h"

namespace mv {

// Notes the names of the events that it hears.
class EventLog : public QMEvent {
 public:
  explicit EventLog(const std::vector<const char*>& names);
  void onQMEvent(const tagQMEvent& event) override { heard.push_back(event.name); }

  std::vector<std::string> heard;
};

class CoreTest : public StageTest {
 protected:
  CoreTest();
  ~CoreTest() override;

  // Ends every service, and starts again on the same store at the same time.
  void restart();
  static void skip(std::int64_t seconds) { wallClock().fixAt(wallClock().now() + seconds); }

  ScriptedDevice phone;
  std::string folder;

 private:
  void start();
};

}  // namespace mv
