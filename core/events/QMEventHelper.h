// The event hub. Any thread may raise an event; the main thread delivers it in the next step.
#pragma once

#include <mutex>
#include <string>
#include <vector>

#include "core/events/Events.h"

namespace mv {

class QMEvent;

class QMEventHelper {
 public:
  // Unlike the other services it is never destroyed: a device's thread may call at any time.
  static QMEventHelper* getInstance();

  void dispatchQMEvent(std::string name, std::string text = {}, int number = 0);

  // The rest is for the main thread alone.
  void addQMHandler(const std::string& name, int priority, QMEvent* layer);
  void delQMHandler(const std::string& name, int priority, QMEvent* layer);
  // Delivers what is queued. What is raised or registered meanwhile waits for the next call.
  void update();
  // Forgets everything.
  void init();

 private:
  struct Handler {
    std::string name;
    int priority;
    QMEvent* layer;

    bool operator==(const Handler&) const = default;
  };

  QMEventHelper() = default;

  std::vector<tagQMEvent> takeQueue();
  bool isRegistered(const Handler& handler) const;
  void onQMEventAfter(const tagQMEvent& event);

  std::vector<Handler> handlers_;  // by priority, then by age, so that a seed fixes a run
  std::mutex queueMutex_;
  std::vector<tagQMEvent> queue_;
  std::string adsUrl_;
  std::string adsImg_;
};

inline QMEventHelper& eventHub() { return *QMEventHelper::getInstance(); }

}  // namespace mv
