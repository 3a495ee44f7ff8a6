// Everything that a scripted run depends on. The same options and input give the same run.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/base/Geometry.h"

namespace mv {

struct LaunchOptions {
  Size screen{640, 1136};  // in pixels; the other screen types are 640 x 960 and 768 x 1024
  std::uint64_t seed = 1;
  std::int64_t time = 1'750'075'200;  // seconds since the epoch: noon on a Monday
  std::string language = "en";        // or "cn"
  std::string theme;                  // when empty, the profile's own
  std::string dataFolder;             // when empty, a new and temporary one
  std::string server;  // the address of both the game server and the social network, instead of the settings'
  std::vector<std::pair<std::string, std::string>> store;  // keys written before the first start-up
};

}  // namespace mv
