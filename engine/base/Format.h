// printf into a string, with the arguments checked by the compiler.
#pragma once

#include <string>

namespace mv {

[[gnu::format(printf, 1, 2)]] std::string format(const char* pattern, ...);

}  // namespace mv
