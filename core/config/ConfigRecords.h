// The records of the configuration file, their fields in the order of the file.
#pragma once

#include <array>
#include <string>

#include "core/config/TextId.h"
#include "engine/base/Color.h"

namespace mv {

// `gameData().localized(text)` picks the player's language.
struct Bilingual {
  std::string cn;
  std::string en;
};

// The key of a place in the selection that holds no game.
inline constexpr char kComingSoonKey[] = "ComingSoon";

struct tagDataGameMode {
  std::string key;
  Bilingual name;
  TextId hint = TextId::TapHint;
  int interstitialId = 1;
  int helpCount = 0;     // the help shows until the game has been played this often
  float scoreScale = 1;  // any other shows score x scale, with one decimal
  int unlockCost = 0;    // watermelons; 0 is free
  Color iconTint;
  std::string iconPath;
  Bilingual help;
};

struct tagDataLanguage {
  TextId id{};
  Bilingual text;
};

// A pair of colours for the squares of the six-box game.
struct tagDataSixColors {
  int id = 0;
  int group = 0;
  Color first;
  Color second;
};

enum class ThemePrice : int { FreeWithLabel = -2, Unavailable = -1, Free = 0, Watermelons = 1, Videos = 2 };

struct tagDataThemes {
  std::string key;
  Bilingual name;
  ThemePrice priceKind = ThemePrice::Free;  // word 0
  int price = 0;                            // 1: watermelons or videos
  Color labelColor;                         // 2: the score bar's text
  Color dustColor;                          // 4: the floor runner's landing
  Color flatColor;                          // 5: the flat background
  Color skyColor;                           // 6: the animated backdrop
  Color stickColor;                         // 7: the stick bridge
  Color lineColor;                          // 8: the bowling lane's lines
  Color headDeathColor;                     // 9
  Color popUpColor1;                        // 10: score pop-ups
  Color popUpColor2;                        // 11
  bool grass = true;                        // 12: whack-a-mole
  bool floorClouds = false;                 // 13: the floor runner
  bool layeredClouds = false;               // 14: some games scroll clouds of their own
  bool night = false;                       // 16
  bool wind = false;                        // 17
  bool snow = false;                        // 18
  bool clouds = false;                      // 19
  bool stars = false;                       // 20
  bool fieldClouds = false;                 // 21: the javelin throw
  std::array<int, 2> reserved{};            // 3 and 15
};

}  // namespace mv
