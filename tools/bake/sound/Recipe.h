// How one sound is made, as read from a *.sounds source (docs/content.md has the format).
#pragma once

#include <string>
#include <vector>

#include "tools/bake/Plan.h"

namespace mv::bake {

using Words = std::vector<std::string>;

// One ingredient of a sound: either notes or a SoX synth.
struct Layer {
  std::string abc;
  // SoX effects: the synth, if there are no notes, then filters, then the envelope.
  Words effects;
  double start = 0;  // s
  double level = 0;  // dB; its peak against those of the other layers
};

struct Recipe {
  // One path, or a numbered series with the pitch of each in semitones.
  std::vector<std::string> paths;
  std::vector<double> pitches = {0};
  std::vector<Layer> layers;
  bool isTune = false;
  double length = 0;  // s; 0 lets the sound ring out
  double loop = 0;    // s; 0 for a sound that does not loop
  double peak = -3;   // dB
  // All that the above was read from.
  std::string text;
};

// A mistake fails the plan with its line.
std::vector<Recipe> readRecipes(Plan& plan);

}  // namespace mv::bake
