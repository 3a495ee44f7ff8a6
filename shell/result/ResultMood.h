// How the hero takes each kind of result: an animation and its sounds.
#pragma once

#include "shell/result/GameOverLayer.h"

namespace mv {

struct ResultMood {
  const char* animation;
  int ownSheets;            // registered one by one with the animation
  const char* firstSound;   // as the hero appears
  const char* secondSound;  // when the entrance is over; may be none

  void load() const;
  void unload() const;
};

const ResultMood& moodOf(GameOverLayer::GV_STATE state);

}  // namespace mv
