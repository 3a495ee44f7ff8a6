// The two boards at the sides of the bank-shot court, each in a gauge. A ball bounces off them both ways.
#pragma once

#include "engine/scene/Node.h"

namespace mv::basketball {

void addcollisionBoard(Node& court);
void removecolliisonBoard(Node& court);
void resetLoadingbardata(Node& court);

}  // namespace mv::basketball
