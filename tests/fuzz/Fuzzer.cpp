// libFuzzer's way into the target that FUZZ_TARGET names. scripts/fuzz.sh builds and runs it.
#include <cstdint>
#include <cstdlib>

#include "tests/support/FuzzTargets.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const char* const chosen = std::getenv("FUZZ_TARGET");
  for (const mv::FuzzTarget& target : mv::kFuzzTargets) {
    if (chosen && target.name != chosen) continue;
    if (!target.holdsFor({reinterpret_cast<const char*>(data), size})) std::abort();
  }
  return 0;
}
