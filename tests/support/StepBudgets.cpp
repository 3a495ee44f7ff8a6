/*
 * Reads the memory of the process and the processor time of the calling thread from Linux.
 */
#include "tests/support/StepBudgets.h"

#include <sys/resource.h>
#include <unistd.h>

#include <ctime>
#include <fstream>

namespace mv::budget {

long peakMemoryKib() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  // Linux gives this in KiB already.
  return usage.ru_maxrss;
}

long residentMemoryKib() {
  long pages = 0;
  long resident = 0;
  std::ifstream("/proc/self/statm") >> pages >> resident;
  // The file counts in pages: with pages of 4096 bytes, 100 pages are 400 KiB.
  return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

std::int64_t threadMicros() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return std::int64_t{now.tv_sec} * 1'000'000 + now.tv_nsec / 1'000;
}

}  // namespace mv::budget
