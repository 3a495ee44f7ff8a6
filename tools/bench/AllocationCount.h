// Counts the uses of `new` in the program that links it.
#pragma once

namespace mv {

// On the calling thread.
long allocationCount();

}  // namespace mv
