// The readers of bytes from outside, each with what must hold whatever the bytes are.
#pragma once

#include <string_view>

namespace mv {

struct FuzzTarget {
  std::string_view name;  // also that of its folder in tests/fuzz/seeds
  bool (*holdsFor)(std::string_view bytes);
};

extern const FuzzTarget kFuzzTargets[6];

}  // namespace mv
