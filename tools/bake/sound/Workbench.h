// A scratch folder for a chain of other programs, run without a shell. After the first failure the rest of
// the chain is skipped, so that a caller asks only once, at the end.
#pragma once

#include <string>
#include <vector>

#include "tools/bake/Plan.h"

namespace mv::bake {

class Workbench {
 public:
  Workbench();
  ~Workbench();
  Workbench(const Workbench&) = delete;
  Workbench& operator=(const Workbench&) = delete;

  // The name of a scratch file that is not in use yet.
  std::string newFile(const std::string& ending);
  std::string newFile(const std::string& ending, const std::string& text);

  // Whatever the program prints is a failure too: the audio tools only warn of a short bar or of clipping.
  void run(std::vector<std::string> command);

  const Failure& failure() const { return failure_; }

 private:
  std::string folder_;
  int fileCount_ = 0;
  Failure failure_;
};

}  // namespace mv::bake
