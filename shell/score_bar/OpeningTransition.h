// How every game opens: the blue that the selection left on screen clears, as the hero's head pops away.
#pragma once

namespace mv {

class Node;

// Its three pieces hang from the score bar, take every touch for 0.36 s and then remove themselves.
void playTransitionArmature(Node& bar);

}  // namespace mv
