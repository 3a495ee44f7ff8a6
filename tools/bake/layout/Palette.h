// The colours that the stylesheets name, for sources that are not SVG.
#pragma once

#include <optional>
#include <string>

namespace mv::bake {

class Content;

// "#rrggbb", or a variable's name without its dashes, as 0xrrggbb.
std::optional<int> findColor(const Content& content, const std::string& theme, const std::string& name);

}  // namespace mv::bake
