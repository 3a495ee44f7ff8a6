// The program as `drive` runs it, in a process of its own: a second copy beside the one that a test plays,
// or a first one that can be killed.
//
//   DriveProcess second(options);
//   EXPECT_EQ(second.obey("start 2048"), std::nullopt);  // it did not start
//   EXPECT_EQ(second.end(), EXIT_FAILURE) << second.said();
#pragma once

#include <sys/types.h>

#include <optional>
#include <string>

#include "tools/drive/LaunchOptions.h"

namespace mv {

class DriveProcess {
 public:
  // Its data folder, time and seed are those of `options`.
  explicit DriveProcess(const LaunchOptions& options);
  ~DriveProcess();
  DriveProcess(const DriveProcess&) = delete;
  DriveProcess& operator=(const DriveProcess&) = delete;

  // Its answer, one line of JSON; none once it has ended.
  std::optional<std::string> obey(const std::string& command);
  // Ends its input and waits for it: its exit status, or 128 and the signal that ended it.
  int end();
  void kill();
  // Its standard error, so far.
  std::string said() const;

 private:
  pid_t child_ = -1;
  int commands_ = -1;
  std::FILE* answers_ = nullptr;
  std::string saidFile_;
  std::optional<int> status_;
};

}  // namespace mv
