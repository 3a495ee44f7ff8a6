// Carries out the commands of scripted play, which docs/drive.md lists.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "tools/drive/Harness.h"

namespace mv {

class Answer;
class Words;

class Driver {
 public:
  explicit Driver(Harness& harness) : harness_(harness) {}

  // One line of JSON. A command that is refused changes nothing.
  std::string obey(std::string_view line);

 private:
  using Deed = std::function<void(Answer&)>;

  Deed read(const std::string& command, Words& words);
  Deed readPlay(const std::string& command, Words& words);
  Deed readDeviceEvent(const std::string& command, Words& words);
  Deed readVideo(const std::string& event);
  Deed readQuestion(const std::string& command, Words& words);
  Deed touching(TouchPhase phase, Words& words);

  void steps(int count);
  void tap(Vec2 position);
  void drag(Vec2 from, Vec2 to, int stepCount);
  void start(const std::string& key, Answer& answer);
  void tellLog(Answer& answer);
  void tellStats(Answer& answer);

  Harness& harness_;
  std::vector<int> stepMicros_;
  std::int64_t storeWrites_ = 0;  // when stats were last asked for
};

}  // namespace mv
