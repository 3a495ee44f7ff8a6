/*
 * Records the priority under which the layer is registered for each name, because the hub removes
 * a handler only when name, priority and layer all match.
 */
#include "core/events/QMEvent.h"

#include "core/events/QMEventHelper.h"

namespace mv {

QMEvent::~QMEvent() { stopHearing(); }

void QMEvent::addQMHandler(const std::string& name, int priority) {
  const auto [entry, isNew] = priorities_.try_emplace(name, priority);
  // A new name finds the priority just stored, so only a changed one withdraws its old entry.
  if (entry->second != priority) eventHub().delQMHandler(name, entry->second, this);
  entry->second = priority;
  eventHub().addQMHandler(name, priority, this);
}

void QMEvent::cleanup() {
  stopHearing();
  Layer::cleanup();
}

void QMEvent::stopHearing() {
  for (const auto& [name, priority] : priorities_) eventHub().delQMHandler(name, priority, this);
  priorities_.clear();
}

}  // namespace mv
