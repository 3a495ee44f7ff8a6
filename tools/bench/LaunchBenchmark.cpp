// What `bench_games` times as the launch: the program up to its first home frame. It prints its peak memory
// in KiB as soon as that frame is done. It links what the game links and nothing of the benchmark's own,
// such as the library that serves its large answers.
#include <cstdio>

#include "tools/bench/Rig.h"

int main() {
  mv::Rig rig;
  rig.harness().step();
  rig.drawFrame();
  std::printf("%ld\n", mv::peakKib());
  return std::fflush(stdout);
}
