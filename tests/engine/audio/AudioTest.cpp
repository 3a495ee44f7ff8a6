/*
 * Checks the audio engine against SDL_mixer's own state, and without a device against the engine's
 * records. Each test picks an SDL driver by name and opens the device itself. Playing returns an
 * id, which is what later stops that sound.
 */
#include "engine/audio/Audio.h"

#include <SDL_mixer.h>

#include <cstdlib>

#include "engine/base/Log.h"
#include "tests/support/StageTest.h"

namespace mv {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

constexpr const char* kEffect = "music/Relive.mp3";
constexpr const char* kLoop = "music/Drive_loop.mp3";
constexpr const char* kTune = "music/BG_Christmas.mp3";
constexpr int kAllVoices = -1;

class AudioTest : public StageTest {
 protected:
  static bool openDeviceNamed(const char* driver) {
    // SDL reads this variable when audio is opened, so it has to be set first.
    setenv("SDL_AUDIODRIVER", driver, 1);
    return audio().openDevice();
  }
};

TEST_F(AudioTest, WithoutADeviceItStillKnowsWhatWouldBeHeardAndWhatIsMissing) {
  ASSERT_FALSE(openDeviceNamed("none"));
  EXPECT_EQ(audio().playEffect(kEffect), 1);
  const int loop = audio().playEffect(kLoop, true);
  audio().playMusic("music/absent.mp3");
  // An id that was never given out is ignored and adds no problem to the list below.
  audio().stopEffect(99);
  EXPECT_THAT(audio().loopingEffects(), ElementsAre(kLoop));
  audio().stopEffect(loop);
  EXPECT_THAT(audio().loopingEffects(), ElementsAre());
  EXPECT_THAT(audio().takePlayed(), ElementsAre(kEffect, kLoop, "music/absent.mp3"));
  EXPECT_THAT(takeProblems(), ElementsAre(HasSubstr("music/absent.mp3")));
}

TEST_F(AudioTest, SwitchesAndPausesReachTheDevice) {
  // Set before there is a device, so opening it must carry the volume over.
  audio().setEffectsVolume(0);
  ASSERT_TRUE(openDeviceNamed("dummy"));
  audio().playMusic(kTune);
  audio().playEffect(kLoop, true);
  // A volume of -1 only asks for the present one.
  EXPECT_EQ(Mix_Volume(kAllVoices, -1), 0);
  EXPECT_EQ(Mix_VolumeMusic(-1), MIX_MAX_VOLUME);

  audio().pauseMusic();
  audio().pauseAllEffects();
  EXPECT_TRUE(Mix_PausedMusic());
  EXPECT_EQ(Mix_Paused(kAllVoices), 1);
  audio().resumeMusic();
  audio().resumeAllEffects();
  // SDL_mixer counts paused music as playing, so both questions are needed.
  EXPECT_TRUE(Mix_PlayingMusic() && !Mix_PausedMusic());
  EXPECT_EQ(Mix_Paused(kAllVoices), 0);
}

TEST_F(AudioTest, AFloodOfEffectsNeverCutsALoopShort) {
  ASSERT_TRUE(openDeviceNamed("dummy"));
  const int loop = audio().playEffect(kLoop, true);
  std::vector<int> flood(100);
  for (int& id : flood) id = audio().playEffect(kEffect);
  // Stopping the whole flood by id must leave one voice busy, the loop's.
  for (const int id : flood) audio().stopEffect(id);
  EXPECT_EQ(Mix_Playing(kAllVoices), 1);
  audio().stopEffect(loop);
  EXPECT_EQ(Mix_Playing(kAllVoices), 0);
}

TEST_F(AudioTest, AFileThatIsNoSoundIsAProblem) {
  ASSERT_TRUE(openDeviceNamed("dummy"));
  audio().playEffect("image/interlude/star.png");
  EXPECT_THAT(takeProblems(), ElementsAre(HasSubstr("unreadable sound")));
}

}  // namespace
}  // namespace mv
