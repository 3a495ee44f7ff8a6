/*
 * Plays sound through SDL_mixer. `open` is the only way to get a `Mixer`, so its methods can count
 * on an open device. An effect goes through `decoded`, which loads it or finds it in the cache,
 * then through `chooseVoice`, which picks a channel, and `voices_` notes which id that channel now
 * plays. The cache is trimmed by `keepWithin`, which spares samples that are still sounding.
 */
#include "engine/audio/Mixer.h"

#include <SDL.h>

#include <algorithm>
#include <tuple>

#include "engine/base/Files.h"
#include "engine/base/Log.h"

namespace mv {
namespace {

constexpr int kSampleRate = 44'100;
constexpr int kBufferFrames = 1024;              // 23 ms from a tap to its sound
constexpr std::size_t kDecodedBudget = 6 << 20;  // bytes; half a minute of effects, more than any game has
constexpr int kAllVoices = -1;
constexpr int kForever = -1;

// Expects 0 to 1, and 0.5 becomes 64 of 128. SDL_mixer takes a negative volume as a question, not
// a setting.
int toMixVolume(float volume) { return static_cast<int>(volume * MIX_MAX_VOLUME); }

bool isSounding(const Mix_Chunk* samples) {
  // An argument of -1 only asks for the number of channels.
  const int voices = Mix_AllocateChannels(-1);
  for (int voice = 0; voice < voices; ++voice) {
    // A channel can still name its last chunk after it has ended, so it must be playing as well. A
    // paused one counts as playing.
    if (Mix_Playing(voice) && Mix_GetChunk(voice) == samples) return true;
  }
  return false;
}

void reportUnreadable(const std::string& path) { reportProblem("unreadable sound: " + path); }

}  // namespace

std::unique_ptr<Mixer> Mixer::open() {
  SDL_HasSSE();  // settles the processor's features before the sound thread can race a picture's to them
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return nullptr;
  if (Mix_OpenAudio(kSampleRate, MIX_DEFAULT_FORMAT, 2, kBufferFrames) != 0) {
    // Undoes the successful step above, since no `Mixer` will exist to do it in its destructor.
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
  }
  Mix_Init(MIX_INIT_MP3);  // now, so that the first effect does not wait for the decoder to load
  Mix_AllocateChannels(kVoices);
  return std::unique_ptr<Mixer>(new Mixer);
}

Mixer::~Mixer() {
  // Music and samples are freed by SDL_mixer calls, so they go before the device closes. Left to
  // the members' own destructors, they would go after it.
  music_.reset();
  effects_.clear();
  Mix_CloseAudio();
  Mix_Quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void Mixer::playMusic(const std::string& path, bool loop) {
  // The old track is freed, and so stopped, even when the new one cannot be loaded.
  music_.reset(Mix_LoadMUS(files().locate(path).c_str()));
  if (!music_) return reportUnreadable(path);
  // Music counts plays, so 1 means once. Channels count repeats after the first play, so there 0
  // means once.
  Mix_PlayMusic(music_.get(), loop ? kForever : 1);
}

void Mixer::stopMusic() { music_.reset(); }

void Mixer::setMusicPaused(bool paused) { paused ? Mix_PauseMusic() : Mix_ResumeMusic(); }

void Mixer::setMusicVolume(float volume) { Mix_VolumeMusic(toMixVolume(volume)); }

void Mixer::playEffect(int id, const std::string& path, bool loop) {
  // Decoding comes first, so that an unreadable file does not take a voice from another effect.
  Mix_Chunk* samples = decoded(path);
  if (!samples) return;
  const int voice = chooseVoice();
  voices_[voice] = {id, loop};
  Mix_PlayChannel(voice, samples, loop ? kForever : 0);
}

void Mixer::stopEffect(int id) {
  for (int voice = 0; voice < kVoices; ++voice) {
    // An ended effect leaves its id behind until the voice is used again. Halting a silent channel
    // does no harm.
    if (voices_[voice].id == id) Mix_HaltChannel(voice);
  }
}

void Mixer::stopAllEffects() { Mix_HaltChannel(kAllVoices); }

void Mixer::setEffectsPaused(bool paused) { paused ? Mix_Pause(kAllVoices) : Mix_Resume(kAllVoices); }

void Mixer::setEffectsVolume(float volume) { Mix_Volume(kAllVoices, toMixVolume(volume)); }

Mix_Chunk* Mixer::decoded(const std::string& path) {
  if (!effects_.contains(path)) {
    // Room is made before the new entry exists; with its `lastUse` of 0 it would be the first to
    // go. The total can therefore pass the budget by the newest sound.
    keepWithin(kDecodedBudget);
    auto& samples = effects_[path].samples;
    samples.reset(Mix_LoadWAV(files().locate(path).c_str()));
    if (samples) decodedBytes_ += samples->alen;
    // The empty entry stays in the map, so while it is there the file is neither tried nor
    // reported again.
    if (!samples) reportUnreadable(path);
  }
  Effect& effect = effects_[path];
  effect.lastUse = ++uses_;
  return effect.samples.get();
}

void Mixer::keepWithin(std::size_t bytes) {
  const auto worth = [](const auto& entry) {
    // Silent sorts before sounding, and then the longest unused comes first.
    return std::tuple(isSounding(entry.second.samples.get()), entry.second.lastUse);
  };
  while (decodedBytes_ > bytes) {
    const auto stalest = std::ranges::min_element(effects_, {}, worth);
    const Mix_Chunk* samples = stalest->second.samples.get();
    // If even the best candidate is sounding, all of them are. Freeing one would cut it off, so
    // the cache stays over budget for now.
    if (isSounding(samples)) return;
    if (samples) decodedBytes_ -= samples->alen;
    effects_.erase(stalest);
  }
}

// A free voice if there is one; otherwise the oldest effect gives way, a loop last of all.
int Mixer::chooseVoice() const {
  const auto worth = [this](int voice) {
    const bool busy = Mix_Playing(voice) != 0;
    // With all voices busy, single effects 7 and 9 and a loop 3, effect 7 gives way: the loop is
    // older but ranks after both.
    return std::tuple(busy, voices_[voice].loops, voices_[voice].id);
  };
  int chosen = 0;
  for (int voice = 1; voice < kVoices; ++voice) {
    if (worth(voice) < worth(chosen)) chosen = voice;
  }
  return chosen;
}

}  // namespace mv
