#include "tests/support/StepBudgets.h"

#include <sys/resource.h>

namespace mv::budget {

long peakMemoryKib() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss;
}

}  // namespace mv::budget
