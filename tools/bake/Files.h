// Whole files, and the pieces of their paths.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "tools/bake/Plan.h"

namespace mv::bake {

std::optional<std::string> readFile(const std::string& file);
Failure writeFile(const std::string& file, std::string_view bytes);

// Of "games/owl/wing.anim.json" these are "games/owl/" and "wing".
std::string folderOf(std::string_view path);
std::string stemOf(std::string_view path);

}  // namespace mv::bake
