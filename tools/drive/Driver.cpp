/*
 * Turns one line of text into an action on the running program and returns the JSON answer.
 * Reading and acting are separate: the read functions take the arguments out of the line and pack
 * them into a Deed, and obey() runs it only once the whole line has proved well formed. A
 * malformed command therefore changes nothing. Step times and the store's write count build up
 * across commands until the statistics are asked for.
 */
#include "tools/drive/Driver.h"

#include "engine/audio/Audio.h"
#include "engine/render/Snapshot.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Stage.h"
#include "engine/store/Store.h"
#include "tools/drive/Answer.h"
#include "tools/drive/Words.h"

namespace mv {
namespace {

// Expects sorted values and rounds the index down. With five values, 50 gives index 2, 99 gives 4
// * 99 / 100 = 3 and 100 gives 4. No values give 0.
template <class Number>
std::int64_t percentile(const std::vector<Number>& sorted, std::size_t percent) {
  return sorted.empty() ? 0 : sorted[(sorted.size() - 1) * percent / 100];
}

template <class Number>
void tellTimes(Answer& answer, const char* name, std::vector<Number> micros) {
  std::ranges::sort(micros);
  answer.beginObject(name);
  answer.integer("median", percentile(micros, 50));
  answer.integer("p99", percentile(micros, 99));
  answer.integer("max", percentile(micros, 100));
  answer.endObject();
}

}  // namespace

// The arguments can be judged only after read(), because that is what consumes them. An empty deed
// is checked first, so an unknown command is reported as such whatever follows it.
std::string Driver::obey(std::string_view line) {
  Words words(line);
  Answer answer;
  const std::string command = words.word();
  const Deed deed = read(command, words);
  if (!deed) {
    answer.fail("unknown command: " + std::string(line));
  } else if (!words.wellFormed()) {
    answer.fail("wrong arguments: " + std::string(line));
  } else {
    deed(answer);
  }
  return answer.finish();
}

// The readers can share one Words because each compares the command before it takes an argument. A
// reader that doesn't know the command leaves the words untouched for the next.
Driver::Deed Driver::read(const std::string& command, Words& words) {
  if (Deed deed = readPlay(command, words)) return deed;
  if (Deed deed = readDeviceEvent(command, words)) return deed;
  return readQuestion(command, words);
}

Driver::Deed Driver::readPlay(const std::string& command, Words& words) {
  // The capture's initializer runs when the deed is made, not when it is called. Reading an
  // argument inside the body would come after the check in obey().
  if (command == "frames") return [this, count = words.count()](Answer&) { steps(count); };
  if (command == "down") return touching(TouchPhase::Began, words);
  if (command == "move") return touching(TouchPhase::Moved, words);
  if (command == "up") return touching(TouchPhase::Ended, words);
  if (command == "cancel") return touching(TouchPhase::Cancelled, words);
  if (command == "tap") return [this, point = words.point()](Answer&) { tap(point); };
  if (command == "tilt") return [this, tilt = words.point()](Answer&) { harness_.tilt(tilt); };
  if (command == "start") return [this, key = words.word()](Answer& answer) { start(key, answer); };
  if (command == "drag") {
    // Named locals fix the order of reading. Captures are initialized in an unspecified order, so
    // two reads there could swap the points.
    const Vec2 from = words.point();
    const Vec2 to = words.point();
    return [this, from, to, count = words.count()](Answer&) { drag(from, to, count); };
  }
  return {};
}

Driver::Deed Driver::touching(TouchPhase phase, Words& words) {
  const int finger = words.count();
  // A cancelled touch takes only a finger; reading a point as well would make its line malformed.
  const Vec2 point = phase == TouchPhase::Cancelled ? Vec2() : words.point();
  return [this, phase, finger, point](Answer&) { harness_.touch(phase, finger, point); };
}

Driver::Deed Driver::readDeviceEvent(const std::string& command, Words& words) {
  if (command == "back") return [](Answer&) { device().reportBackPressed(); };
  if (command == "background") return [this](Answer&) { harness_.enterBackground(); };
  if (command == "foreground") return [this](Answer&) { harness_.enterForeground(); };
  if (command == "restart") {
    return [this, later = words.count()](Answer& answer) {
      harness_.restart(later);
      if (!harness_.started()) answer.fail("the program did not start again: another has its data folder");
    };
  }
  if (command == "token") return [token = words.rest()](Answer&) { device().reportFacebookToken(token); };
  if (command == "video") return readVideo(words.word());
  return {};
}

// An unknown event gives an empty deed, so obey() reports the whole line as an unknown command.
Driver::Deed Driver::readVideo(const std::string& event) {
  if (event == "ready") return [this](Answer&) { harness_.device().setVideoReady(true); };
  if (event == "none") return [this](Answer&) { harness_.device().setVideoReady(false); };
  if (event == "finish") return [](Answer&) { device().reportVideoFinished(1); };
  if (event == "cancel") return [](Answer&) { device().reportVideoFinished(0); };
  return {};
}

Driver::Deed Driver::readQuestion(const std::string& command, Words& words) {
  if (command == "tree") return [](Answer& answer) { answer.tree("tree", stage().scene()); };
  if (command == "log") return [this](Answer& answer) { tellLog(answer); };
  if (command == "stats") return [this](Answer& answer) { tellStats(answer); };
  if (command == "get")
    return [key = words.word()](Answer& answer) { answer.text("value", store().find(key)); };
  if (command == "draw") {
    return [this](Answer& answer) {
      if (!harness_.draw()) answer.fail("cannot draw");
    };
  }
  if (command == "shot") {
    return [this, file = words.rest()](Answer& answer) {
      if (!harness_.saveShot(file)) answer.fail("cannot draw or write the picture " + file);
    };
  }
  return {};
}

// Keeps the result of each step for tellStats(). A count of zero or less runs nothing.
void Driver::steps(int count) {
  for (int i = 0; i < count; ++i) stepMicros_.push_back(static_cast<int>(harness_.step()));
}

// The touch is held over two steps and one more follows the release, so a tap takes three steps in
// all.
void Driver::tap(Vec2 position) {
  harness_.touch(TouchPhase::Began, 0, position);
  steps(2);
  harness_.touch(TouchPhase::Ended, 0, position);
  steps(1);
}

// Takes stepCount + 2 steps. With a count of 4 the finger moves to 0.25, 0.5, 0.75 and 1 of the
// way. With 0 the loop is skipped, so nothing is divided by zero and the finger is lifted at the
// end point without a move.
void Driver::drag(Vec2 from, Vec2 to, int stepCount) {
  harness_.touch(TouchPhase::Began, 0, from);
  steps(1);
  for (int i = 1; i <= stepCount; ++i) {
    harness_.touch(TouchPhase::Moved, 0, lerp(from, to, static_cast<float>(i) / stepCount));
    steps(1);
  }
  harness_.touch(TouchPhase::Ended, 0, to);
  steps(1);
}

void Driver::start(const std::string& key, Answer& answer) {
  // A game that doesn't start is not a failed command: the answer stays ok, "started" is false,
  // and the step still runs.
  answer.boolean("started", harness_.startGame(key));
  steps(1);
}

void Driver::tellLog(Answer& answer) {
  answer.texts("sounds", audio().takePlayed());
  answer.texts("host", harness_.device().takeCalls());
  answer.texts("problems", harness_.takeProblems());
  answer.texts("loops", audio().loopingEffects());
  answer.text("music", audio().music());
}

void Driver::tellStats(Answer& answer) {
  answer.integer("drawCalls", countDrawCalls());
  answer.integer("nodes", Node::aliveCount());
  answer.integer("textureBytes", static_cast<std::int64_t>(textures().byteCount()));
  // Tells the writes since the last time it was asked: if the count was 10 then and is 14 now, the
  // answer is 4 and 14 is kept.
  answer.integer("storeWrites", store().writes() - std::exchange(storeWrites_, store().writes()));
  // Moves the times out and leaves an empty list, so the next answer covers only later steps; with
  // none, all three figures are 0.
  tellTimes(answer, "stepMicros", std::exchange(stepMicros_, {}));
  tellTimes(answer, "drawMicros", harness_.takeDrawMicros());
}

}  // namespace mv
