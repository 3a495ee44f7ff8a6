/*
 * Decodes the shipped effects and loops and measures length in samples and peak level in decibels.
 * The fixture opens a mono 16-bit device on SDL's dummy driver, so SDL_mixer converts each decoded
 * sound to that format and one sample is one Sint16 at 44100 per second. The tests then compare
 * the level of short stretches with fixed limits.
 */
#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <span>

#include "engine/base/Files.h"
#include "tests/support/StageTest.h"

namespace mv {
namespace {

constexpr int kSamplesPerSecond = 44100;
constexpr int kSamplesPerMs = kSamplesPerSecond / 1000;

// The peak starts at 1 so that silence gives about -90 dB instead of the logarithm of zero.
// Samples widen to int, which keeps abs(-32768) in range.
float peakDb(std::span<const Sint16> samples) {
  int peak = 1;
  for (const int sample : samples) peak = std::max(peak, std::abs(sample));
  return 20 * std::log10(static_cast<float>(peak) / SDL_MAX_SINT16);
}

class SoundsTest : public StageTest {
 protected:
  void SetUp() override {
    // SDL picks its driver when audio starts, so this has to come before the device is opened.
    SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
    ASSERT_EQ(Mix_OpenAudioDevice(kSamplesPerSecond, AUDIO_S16SYS, 1, 512, nullptr, 0), 0) << Mix_GetError();
  }

  void TearDown() override {
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }

  static std::vector<Sint16> decode(const std::string& path) {
    const std::unique_ptr<Mix_Chunk, void (*)(Mix_Chunk*)> chunk(Mix_LoadWAV(files().locate(path).c_str()),
                                                                 Mix_FreeChunk);
    // An undecodable sound becomes an empty vector, which the size assertions of both tests
    // reject.
    if (!chunk) return {};
    const auto* first = reinterpret_cast<const Sint16*>(chunk->abuf);
    return {first, first + chunk->alen / sizeof(Sint16)};
  }
};

TEST_F(SoundsTest, EveryEffectStartsAtOnceIsShortAndDoesNotClip) {
  int count = 0;
  for (const auto& file : std::filesystem::recursive_directory_iterator(files().locate("music"))) {
    if (file.is_directory() || file.path().filename().string().starts_with("BG_")) continue;
    SCOPED_TRACE(file.path());
    ++count;
    const std::vector<Sint16> sound = decode(file.path());
    // An assertion, as first() below needs at least 20 * 44 = 880 samples.
    ASSERT_GT(sound.size(), 20u * kSamplesPerMs);
    EXPECT_LE(sound.size(), 3u * kSamplesPerSecond);
    EXPECT_THAT(peakDb(sound), testing::AllOf(testing::Gt(-20), testing::Lt(-1)));
    EXPECT_GT(peakDb(std::span(sound).first(20 * kSamplesPerMs)), peakDb(sound) - 25);
  }
  EXPECT_GT(count, 0);
}

TEST_F(SoundsTest, LoopsStayInTheBackgroundAndHaveNoGap) {
  for (const std::string name :
       {"BG_Christmas", "BG_01", "BG_02", "BG_03", "BG_04", "Drive_Engine", "Drive_Throttle", "Drive_loop",
        "HellyCopter/Engine_loop", "HellyCopter/Propeller"}) {
    SCOPED_TRACE(name);
    const std::vector<Sint16> sound = decode("music/" + name + ".mp3");
    ASSERT_GE(sound.size(), (name.starts_with("BG_") ? 30u : 1u) * kSamplesPerSecond);
    EXPECT_LT(peakDb(sound), -8);
    EXPECT_GT(peakDb(std::span(sound).first(10 * kSamplesPerMs)), -60);
    EXPECT_GT(peakDb(std::span(sound).last(10 * kSamplesPerMs)), -60);
  }
}

}  // namespace
}  // namespace mv
