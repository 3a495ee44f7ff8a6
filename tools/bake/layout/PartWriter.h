// Checks a spelled-out layout and writes it in the form that the engine reads.
#pragma once

#include "tools/bake/Json.h"

namespace mv::bake {

std::string writeLayout(Plan& plan, const JsonValue& layout, const std::string& theme);

}  // namespace mv::bake
