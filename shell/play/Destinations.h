// The two ways out of a game or a window, straight to the screen and with no slide.
#pragma once

namespace mv {

void goHome();
void goToSelection();  // at the page that the game was started from

}  // namespace mv
