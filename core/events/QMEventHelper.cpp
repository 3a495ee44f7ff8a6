/*
 * Events wait in a mutex-guarded queue until `update` takes the whole batch and offers each one to
 * the handlers in order. Once the layers have heard an event, the hub applies its own reaction,
 * which may use text kept from earlier events.
 */
#include "core/events/QMEventHelper.h"

#include <algorithm>
#include <utility>

#include "core/data/GameDataManager.h"
#include "core/dialog/DialogueTipForAndroid.h"
#include "core/events/QMEvent.h"

namespace mv {

QMEventHelper* QMEventHelper::getInstance() {
  static QMEventHelper* const hub = new QMEventHelper;
  return hub;
}

void QMEventHelper::dispatchQMEvent(std::string name, std::string text, int number) {
  const std::lock_guard lock(queueMutex_);
  queue_.push_back({std::move(name), std::move(text), number});
}

void QMEventHelper::addQMHandler(const std::string& name, int priority, QMEvent* layer) {
  const Handler handler{name, priority, layer};
  if (isRegistered(handler)) return;
  // Goes in after its equals: among priorities 0, 5, 5, 9 a new 5 lands just before the 9.
  handlers_.insert(std::ranges::upper_bound(handlers_, priority, {}, &Handler::priority), handler);
}

void QMEventHelper::delQMHandler(const std::string& name, int priority, QMEvent* layer) {
  std::erase(handlers_, Handler{name, priority, layer});
}

void QMEventHelper::update() {
  const std::vector<tagQMEvent> due = takeQueue();
  if (due.empty()) return;
  // A layer may add or remove handlers while it hears an event, so the loop walks a copy. The
  // second look at `handlers_` skips a layer that has gone since, without touching its pointer.
  const std::vector<Handler> snapshot = handlers_;
  for (const tagQMEvent& event : due) {
    for (const Handler& handler : snapshot) {
      if (handler.name == event.name && isRegistered(handler)) handler.layer->onQMEvent(event);
    }
    onQMEventAfter(event);
  }
}

void QMEventHelper::init() {
  takeQueue();
  handlers_.clear();
  adsUrl_.clear();
  adsImg_.clear();
}

std::vector<tagQMEvent> QMEventHelper::takeQueue() {
  const std::lock_guard lock(queueMutex_);
  // The lock ends here, before delivery, so a handler can raise events without deadlock.
  return std::exchange(queue_, {});
}

bool QMEventHelper::isRegistered(const Handler& handler) const {
  return std::ranges::find(handlers_, handler) != handlers_.end();
}

void QMEventHelper::onQMEventAfter(const tagQMEvent& event) {
  if (event.name == events::kVideoOver) {
    gameData().countWatchedVideo();
  } else if (event.name == events::kBack) {
    DialogueTipForAndroid::addTip(adsImg_, adsUrl_);
  } else if (event.name == events::kPromotionLink) {
    adsUrl_ = event.text;
  } else if (event.name == events::kPromotionPicture) {
    adsImg_ = event.text;
  }
}

}  // namespace mv
