// A layer that hears named events, from `addQMHandler` until its cleanup.
#pragma once

#include <map>
#include <string>

#include "core/events/Events.h"
#include "engine/scene/Layer.h"

namespace mv {

class QMEvent : public Layer {
 public:
  ~QMEvent() override;

  // Lower priorities hear an event first. A layer has one priority for each name: the latest.
  void addQMHandler(const std::string& name, int priority);
  virtual void onQMEvent(const tagQMEvent& /*event*/) {}

 protected:
  // An override must call this one.
  void cleanup() override;

 private:
  void stopHearing();

  std::map<std::string, int> priorities_;
};

}  // namespace mv
