// The fields that a particle emitter may have, and what each may hold.
#pragma once

#include "tools/bake/Json.h"

namespace mv::bake {

Failure checkEmitterField(const std::string& name, const JsonValue& value);

}  // namespace mv::bake
