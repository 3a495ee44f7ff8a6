// Writes one picture of the whole collection, with every game in mid-play.
//
//   build/sheet OUT.png [THEME [KEY...]]
//
// Without a theme, or with "all", the five take turns.
#include <cstdio>

#include "core/config/DataConfig.h"
#include "engine/render/Snapshot.h"
#include "engine/scene/Stage.h"
#include "shell/play/GameLayer.h"
#include "tools/drive/Harness.h"
#include "tools/drive/RandomPlayer.h"
#include "tools/drive/Runs.h"
#include "tools/drive/SceneSearch.h"

namespace mv {
namespace {

constexpr int kColumns = 10;
constexpr int kCellWidth = 192;
constexpr int kCellHeight = 341;
constexpr int kGap = 6;
constexpr int kLongestPlay = 20 * kStepsPerSecond;
constexpr int kStepsOfDying = 130;  // from the fatal moment to the first window, at the most
constexpr int kStepsOfHint = 60;    // until the hint and the help button have gone
constexpr int kSeedsToTry = 8;

struct Moment {
  int busyness = -1;
  int seed = 1;
  int step = 0;
  auto operator<=>(const Moment&) const = default;
};

// Plays up to that step, or to the end of the run, and returns the moments on the way.
std::vector<Moment> play(Harness& harness, const std::string& key, int seed, int steps) {
  openGame(harness, key);
  RandomPlayer player(seed, RandomPlayer::Reach::AsAPerson);
  std::vector<Moment> moments;
  for (int step = 0; step < steps && !runIsOver(); ++step) {
    const int score = findInScene<GameLayer>()->score();
    const int busyness = step < kStepsOfHint ? 0 : countDrawCalls() + 3 * std::min(score, 10);
    moments.push_back({busyness, seed, step});
    player.act();
    harness.step();
  }
  return moments;
}

// A seed fixes a run, so the liveliest moment of several runs can be played to again.
std::optional<Bitmap> midPlay(const std::string& key, const std::string& theme) {
  const LaunchOptions options{.theme = theme};
  Moment best;
  for (int seed = 1; seed <= kSeedsToTry; ++seed) {
    Harness harness(options);
    const std::vector<Moment> moments = play(harness, key, seed, kLongestPlay);
    for (int i = 0; i + kStepsOfDying < std::ssize(moments); ++i) best = std::max(best, moments[i]);
  }
  Harness harness(options);
  play(harness, key, best.seed, best.step);
  return snapshotStage({kCellWidth * 2, kCellHeight * 2});
}

// At half size, each pixel the mean of four.
void paste(const Bitmap& picture, Bitmap& sheet, int left, int top) {
  for (int row = 0; row < kCellHeight; ++row) {
    for (int column = 0; column < kCellWidth; ++column) {
      const auto mean = [&](std::uint8_t Pixel::*channel) {
        int sum = 0;
        for (int i = 0; i < 4; ++i) sum += picture.at(column * 2 + i % 2, row * 2 + i / 2).*channel;
        return static_cast<std::uint8_t>(sum / 4);
      };
      sheet.at(left + column, top + row) = {mean(&Pixel::r), mean(&Pixel::g), mean(&Pixel::b), 255};
    }
  }
}

bool writeSheet(const std::string& file, const std::string& theme, std::vector<std::string> keys) {
  std::vector<std::string> themes;
  {
    const Harness harness({});
    for (const tagDataThemes& record : config().themes())
      themes.push_back(theme == "all" ? record.key : theme);
    if (keys.empty()) keys = listedKeys();
  }
  const int count = static_cast<int>(keys.size());
  Bitmap sheet(std::min(count, kColumns) * (kCellWidth + kGap) + kGap,
               (count + kColumns - 1) / kColumns * (kCellHeight + kGap) + kGap, {255, 255, 255, 255});
  for (int i = 0; i < count; ++i) {
    const auto picture = midPlay(keys[i], themes[(i + i / kColumns * 2) % themes.size()]);
    if (!picture) return false;
    paste(*picture, sheet, kGap + i % kColumns * (kCellWidth + kGap),
          kGap + i / kColumns * (kCellHeight + kGap));
  }
  return sheet.savePng(file);
}

}  // namespace
}  // namespace mv

int main(int count, char** words) {
  if (count < 2) {
    std::fputs("usage: sheet OUT.png [THEME [KEY...]]\n", stderr);
    return 2;
  }
  if (mv::writeSheet(words[1], count > 2 ? words[2] : "all", {words + std::min(count, 3), words + count}))
    return 0;
  std::fprintf(stderr, "cannot draw or write %s\n", words[1]);
  return 1;
}
