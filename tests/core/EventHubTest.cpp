/*
 * Checks how the event hub queues and delivers events. dispatchQMEvent puts an event in a queue,
 * and a step of the stage hands it to the listeners by ascending priority. Listener nodes pass
 * what they get to a closure, and the fixture's listen() records it in heard, so the tests compare
 * the order of that list. The fake phone's reports enter through the same queue.
 */
#include <thread>

#include "core/data/GameDataManager.h"
#include "core/events/QMEventHelper.h"
#include "engine/store/Store.h"
#include "tests/support/CoreTest.h"

namespace mv {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Listener : public QMEvent {
 public:
  explicit Listener(std::function<void(const tagQMEvent&)> handler) : handler_(std::move(handler)) {}
  void onQMEvent(const tagQMEvent& event) override { handler_(event); }

 private:
  std::function<void(const tagQMEvent&)> handler_;
};

class EventHubTest : public CoreTest {
 protected:
  // The entry is recorded before then runs, so a handler that removes its own listener is still
  // heard. The node joins the scene before it registers.
  Listener* listen(
      const std::string& who, const char* name, int priority, std::function<void()> then = [] {}) {
    Listener* listener = scene().addChild(make<Listener>([=, this](const tagQMEvent& event) {
      heard.push_back(who + event.text);
      then();
    }));
    listener->addQMHandler(name, priority);
    return listener;
  }

  std::vector<std::string> heard;
};

TEST_F(EventHubTest, DeliversEachEventInTurnByAscendingPriority) {
  listen("late", "ping", 12);
  // Registering again for the same event must not deliver twice, and in the next line it moves the
  // listener from priority 20 to 3. The order is therefore -1, 3, 12.
  listen("early", "ping", -1)->addQMHandler("ping", -1);
  listen("moved", "ping", 20)->addQMHandler("ping", 3);
  listen("other", "pong", 0);
  eventHub().dispatchQMEvent("ping", "1");
  eventHub().dispatchQMEvent("ping", "2");
  EXPECT_THAT(heard, IsEmpty());
  steps(1);
  EXPECT_THAT(heard, ElementsAre("early1", "moved1", "late1", "early2", "moved2", "late2"));
}

TEST_F(EventHubTest, WhatAHandlerRaisesOrRegistersWaitsForTheNextStep) {
  // The newcomer registers while the first step is delivering, so the pong queued beforehand
  // passes it by. The pong raised inside the handler waits for the second step and reaches it.
  listen("first", "ping", 0, [&] {
    listen("newcomer", "pong", 0);
    eventHub().dispatchQMEvent("pong", " raised");
  });
  eventHub().dispatchQMEvent("ping");
  eventHub().dispatchQMEvent("pong", " queued");
  steps(1);
  EXPECT_THAT(heard, ElementsAre("first"));
  steps(1);
  EXPECT_THAT(heard, ElementsAre("first", "newcomer raised"));
}

TEST_F(EventHubTest, ARemovedListenerIsSkippedAndTheVideoIsCountedLast) {
  listen("window", events::kVideoOver, 2, [&] {
    EXPECT_EQ(gameData().player().videosWatched, 0);
    // Destroys the listeners in the middle of a delivery, so the one at priority 4 must be passed
    // over. The video is counted after the listeners: the handler still sees 0, while the saved
    // text then has 1 as its second word.
    scene().removeAllChildren();
  });
  listen("removed", events::kVideoOver, 4);
  phone.reportVideoFinished(1);
  phone.reportVideoFinished(0);
  steps(1);
  EXPECT_THAT(heard, ElementsAre("window"));
  EXPECT_THAT(store().text("MyData"), testing::StartsWith("0*1*"));
}

TEST_F(EventHubTest, AListenerThatNeverEnteredASceneLeavesNothingBehind) {
  make<Listener>([](const tagQMEvent&) { ADD_FAILURE(); })->addQMHandler("ping", 0);
  steps(1);
  eventHub().dispatchQMEvent("ping");
  steps(1);
}

TEST_F(EventHubTest, TheDevicesNewsBecomesEvents) {
  listen("cancel", events::kVideoCancel, 0);
  listen("token ", events::kTokenGot, 0);
  listen("no token", events::kTokenFail, 0);
  phone.reportVideoFinished(2);
  phone.reportFacebookToken("abc");
  phone.reportFacebookToken("");
  steps(1);
  EXPECT_THAT(heard, ElementsAre("cancel", "token abc", "no token"));
}

TEST_F(EventHubTest, EventsFromManyThreadsAllArriveInTheirOwnOrder) {
  constexpr int kThreads = 4;
  constexpr int kEach = 2000;
  int next[kThreads] = {};
  int total = 0;
  // Checks order per thread: the event's text names the thread, and its number must be the next
  // one expected from it. Events of different threads may interleave freely.
  const auto check = [&](const tagQMEvent& event) {
    EXPECT_EQ(event.number, next[std::stoi(event.text)]++);
    ++total;
  };
  scene().addChild(make<Listener>(check))->addQMHandler("ping", 0);

  std::vector<std::jthread> threads;
  for (int thread = 0; thread < kThreads; ++thread) {
    threads.emplace_back([thread] {
      for (int i = 0; i < kEach; ++i) eventHub().dispatchQMEvent("ping", std::to_string(thread), i);
    });
  }
  // Delivers while the threads are still dispatching, so queueing and draining overlap.
  steps(5000);
  // Destroying a jthread joins it. After this all 4 * 2000 events are queued, and one more step
  // delivers what is left.
  threads.clear();
  steps(1);
  EXPECT_EQ(total, kThreads * kEach);
}

}  // namespace
}  // namespace mv
