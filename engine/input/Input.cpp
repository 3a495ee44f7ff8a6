/*
 * Queues what the device reports and hands it out once per step: releases held back earlier, then
 * touches in the order they came, then tilt. When a finger goes down, begin picks its owners and
 * watchers from the scene; its later events go to those alone, without another search. Messages
 * after the claim pass through tell, which drops or holds back what a listener cannot hear at the
 * moment.
 */
#include "engine/input/Input.h"

#include <algorithm>
#include <optional>

#include "engine/scene/Stage.h"

namespace mv {
namespace {

// A device may report any number at all. A point that is no number is dropped; any other is kept within a
// window's size of the window, near enough for a game to react to and far from anything absurd.
std::optional<Vec2> withinReach(Vec2 point) {
  if (!point.isFinite()) return {};
  const Size window = windowSize();
  // In a window 960 wide, x stays between -960 and 1920.
  return Vec2{std::clamp(point.x, -window.width, 2 * window.width),
              std::clamp(point.y, -window.height, 2 * window.height)};
}

bool isRelease(TouchPhase phase) { return phase == TouchPhase::Ended || phase == TouchPhase::Cancelled; }

bool hearsTouches(const Task& listener) { return listener.live() && listener.owner().hearsTouches(); }

template <class Handlers>
const auto& laterHandler(const Handlers& handlers, TouchPhase phase) {
  if (phase == TouchPhase::Moved) return handlers.moved;
  return phase == TouchPhase::Ended ? handlers.ended : handlers.cancelled;
}

}  // namespace

void Input::queueTouch(TouchPhase phase, int finger, Vec2 position) {
  queued_.push_back({phase, finger, position});
}

void Input::setTilt(Vec2 tilt) {
  if (!tilt.isFinite()) return;
  tilt_ = {std::clamp(tilt.x, -kStrongestTilt, kStrongestTilt),
           std::clamp(tilt.y, -kStrongestTilt, kStrongestTilt)};
}

void Input::deliver(Node* scene) {
  // Goes first, so that a listener hears the end of an old touch before a new one begins.
  deliverHeldReleases();
  if (!scene) {
    // Leaves nothing but cancellations in the queue, so no touch can begin below, where the
    // missing scene would be dereferenced.
    queued_.clear();
    for (const auto& [number, finger] : down_) queueTouch(TouchPhase::Cancelled, number);
  }
  // Taken out whole, so a touch queued by a handler waits for the next step and cannot disturb
  // this walk.
  const std::vector<Event> events = std::exchange(queued_, {});
  // Different fingers doing the same thing in one step are one event to an all-at-once listener.
  for (auto first = events.begin(), last = first; first != events.end(); first = last) {
    // A finger may appear once in a group: moves of fingers 1, 2, 1 become the groups (1, 2) and
    // (1), which keeps both moves of finger 1.
    const auto joins = [&](const Event& event) {
      return event.phase == first->phase &&
             std::none_of(first, last, [&](const Event& other) { return other.finger == event.finger; });
    };
    while (last != events.end() && joins(*last)) ++last;
    deliverTogether({first, last}, scene);
  }
  deliverTilt();
}

void Input::deliverTogether(std::span<const Event> events, Node* scene) {
  const TouchPhase phase = events.front().phase;
  std::vector<Finger> fingers;
  for (const Event& event : events) {
    const std::optional<Vec2> position = withinReach(event.position);
    if (phase == TouchPhase::Began) {
      // Without a place to begin, the finger is never down, and so all that it does afterwards is lost.
      if (isDown(event.finger) || !position) continue;
      Finger& finger = down_[event.finger];
      finger.touch = {event.finger, *position, *position, *position};
      begin(finger, *scene);
      // Copied after begin has filled in the watchers, since tellWatchers reads them from the
      // copy.
      fingers.push_back(finger);
    } else if (const auto found = down_.find(event.finger); found != down_.end()) {
      // A finger that moves to nowhere stays; one that is lifted there ends where it last was.
      if (phase == TouchPhase::Moved && !position) continue;
      Touch& touch = found->second.touch;
      // Set even for a cancelled touch, whose delta is therefore zero.
      touch.previous = touch.position;
      if (phase != TouchPhase::Cancelled && position) touch.position = *position;
      fingers.push_back(found->second);
      for (Single* owner : found->second.owners) {
        const auto& handler = laterHandler(owner->handlers, phase);
        // The touch is captured by value because a held release may run after the finger is
        // erased. The handler can be a reference, as the held Ref keeps its listener alive.
        if (handler) tell(*owner, phase, [&handler, touch] { handler(touch); });
      }
      // Owners hear of a release while isDown is still true; watchers hear of it afterwards,
      // through the copies in `fingers`.
      if (isRelease(phase)) down_.erase(found);
    }
  }
  tellWatchers(phase, fingers);
}

void Input::begin(Finger& finger, Node& scene) {
  for (Single* listener : listenersTopmostFirst<TouchListener>(scene)) {
    const TouchListener& handlers = listener->handlers;
    // Checked at each listener's turn, because a `began` called earlier in this loop may have
    // paused or ended it.
    if (!hearsTouches(*listener) || (handlers.began && !handlers.began(finger.touch))) continue;
    finger.owners.push_back(listener);
    // Returning here leaves the finger without watchers until it is lifted.
    if (handlers.swallows) return;
  }
  finger.watchers = listenersTopmostFirst<MultiTouchListener>(scene);
  std::erase_if(finger.watchers, [](Multi* watcher) { return !hearsTouches(*watcher); });
}

void Input::tellWatchers(TouchPhase phase, const std::vector<Finger>& fingers) {
  std::vector<std::pair<Multi*, std::vector<Touch>>> audience;
  for (const Finger& finger : fingers) {
    for (Multi* watcher : finger.watchers) {
      // Gathers one call per watcher: if finger 1 has watchers A and B and finger 2 has B, then A
      // gets (1) and B gets (1, 2).
      auto entry = std::ranges::find(audience, watcher, [](const auto& pair) { return pair.first; });
      if (entry == audience.end()) entry = audience.insert(entry, {watcher, {}});
      entry->second.push_back(finger.touch);
    }
  }
  for (const auto& [watcher, touches] : audience) {
    const MultiTouchListener& handlers = watcher->handlers;
    const auto& handler = phase == TouchPhase::Began ? handlers.began : laterHandler(handlers, phase);
    if (handler) tell(*watcher, phase, [&handler, touches = touches] { handler(touches); });
  }
}

void Input::tell(Task& listener, TouchPhase phase, std::function<void()> message) {
  if (hearsTouches(listener)) return message();
  if (isRelease(phase) && !listener.ended() && listener.isPaused(PausedBy::PauseWindow)) {
    heldReleases_.push_back({&listener, std::move(message)});
  }
}

void Input::deliverHeldReleases() {
  // The list is emptied first, since tell puts a release back if its listener is still under the
  // pause window.
  for (HeldRelease& held : std::exchange(heldReleases_, {})) {
    // Ended stands for a cancellation too: tell only asks whether it is a release, and the message
    // already holds its handler.
    tell(*held.listener, TouchPhase::Ended, std::move(held.deliver));
  }
}

void Input::deliverTilt() {
  // Walked by index because a handler may add a listener and so move the storage; the new one is
  // called in this same step.
  for (std::size_t i = 0; i < tiltListeners_.size(); ++i) {
    if (tiltListeners_[i]->live()) tiltListeners_[i]->handlers(tilt_);
  }
  std::erase_if(tiltListeners_, [](const Task* listener) { return listener->ended(); });
  if (tiltListeners_.empty()) tiltRange_ = kWholeTiltRange;
}

}  // namespace mv
