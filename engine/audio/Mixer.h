// The sound device. Music is streamed; effects are decoded on first use and kept within a budget.
#pragma once

#include <SDL_mixer.h>

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>

namespace mv {

class Mixer {
 public:
  static std::unique_ptr<Mixer> open();  // none without a device
  ~Mixer();

  void playMusic(const std::string& path, bool loop);
  void stopMusic();
  void setMusicPaused(bool paused);
  void setMusicVolume(float volume);

  void playEffect(int id, const std::string& path, bool loop);
  void preloadEffect(const std::string& path) { decoded(path); }
  // A budget of zero drops the decoded samples that are not sounding at the moment.
  void unloadIdleEffects() { keepWithin(0); }
  void stopEffect(int id);
  void stopAllEffects();
  void setEffectsPaused(bool paused);
  void setEffectsVolume(float volume);

 private:
  static constexpr int kVoices = 32;

  // What a channel was last given. It is not cleared at the end of an effect, so whether the
  // channel is busy has to be asked of SDL_mixer.
  struct Voice {
    int id = 0;
    bool loops = false;
  };
  struct Effect {
    std::unique_ptr<Mix_Chunk, decltype(&Mix_FreeChunk)> samples{nullptr, Mix_FreeChunk};
    std::uint64_t lastUse = 0;
  };

  Mixer() = default;
  Mix_Chunk* decoded(const std::string& path);
  void keepWithin(std::size_t bytes);
  int chooseVoice() const;

  std::unique_ptr<Mix_Music, decltype(&Mix_FreeMusic)> music_{nullptr, Mix_FreeMusic};
  std::map<std::string, Effect> effects_;
  std::array<Voice, kVoices> voices_;
  // A count rather than a clock, so no two uses tie.
  std::uint64_t uses_ = 0;
  // The sum of the lengths of the samples in `effects_`. It has to follow each load and removal,
  // as `keepWithin` relies on it to stop before the map is empty.
  std::size_t decodedBytes_ = 0;
};

}  // namespace mv
