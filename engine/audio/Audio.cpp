/*
 * Keeps the state of all sound and passes each change on to a `Mixer` if there is one. The state
 * is updated first and the mixer call is skipped without a device, so the answers to questions
 * about music, loops and pauses are the same either way. Only the list of played paths depends on
 * it, as it grows solely while there is no mixer.
 */
#include "engine/audio/Audio.h"

#include <algorithm>
#include <utility>

#include "engine/audio/Mixer.h"
#include "engine/base/Files.h"
#include "engine/base/Log.h"

namespace mv {
namespace {

constexpr std::size_t kMostRemembered = 20'000;  // so that a long silent run does not grow for ever

bool isPresent(const std::string& path) {
  if (files().exists(path)) return true;
  reportProblem("missing sound: " + path);
  return false;
}

}  // namespace

// Defined here because `Mixer` is only declared in the header, and destroying the `unique_ptr`
// needs the whole type.
Audio::Audio() = default;
Audio::~Audio() = default;

bool Audio::openDevice() {
  if (!mixer_) mixer_ = Mixer::open();
  // Volumes set before the device was open had only been stored, so they are applied now. Without
  // a device this changes nothing.
  setMusicVolume(musicVolume_);
  setEffectsVolume(effectsVolume_);
  return mixer_ != nullptr;
}

void Audio::playMusic(const std::string& path, bool loop) {
  stopMusic();
  notePlayed(path);
  // Has to come after `stopMusic`, which clears the name.
  music_ = path;
  if (isPresent(path) && mixer_) mixer_->playMusic(path, loop);
}

void Audio::stopMusic() {
  music_.clear();
  musicPaused_ = false;
  if (mixer_) mixer_->stopMusic();
}

void Audio::pauseMusic() {
  musicPaused_ = true;
  if (mixer_) mixer_->setMusicPaused(true);
}

void Audio::resumeMusic() {
  musicPaused_ = false;
  if (mixer_) mixer_->setMusicPaused(false);
}

void Audio::setMusicVolume(float volume) {
  musicVolume_ = std::clamp(volume, 0.f, 1.f);
  if (mixer_) mixer_->setMusicVolume(musicVolume_);
}

int Audio::playEffect(const std::string& path, bool loop) {
  // An id is given out even when nothing will sound, so callers need not treat silence as a
  // special case.
  const int id = ++lastId_;
  notePlayed(path);
  // Only loops are remembered, since a single effect ends by itself and nothing here is told of
  // it.
  if (loop) loops_[id] = path;
  if (isPresent(path) && mixer_) mixer_->playEffect(id, path, loop);
  return id;
}

void Audio::preloadEffect(const std::string& path) {
  if (isPresent(path) && mixer_) mixer_->preloadEffect(path);
}

void Audio::unloadIdleEffects() {
  if (mixer_) mixer_->unloadIdleEffects();
}

void Audio::stopEffect(int id) {
  loops_.erase(id);
  if (mixer_) mixer_->stopEffect(id);
}

void Audio::stopAllEffects() {
  loops_.clear();
  if (mixer_) mixer_->stopAllEffects();
}

void Audio::pauseAllEffects() {
  effectsPaused_ = true;
  if (mixer_) mixer_->setEffectsPaused(true);
}

void Audio::resumeAllEffects() {
  effectsPaused_ = false;
  if (mixer_) mixer_->setEffectsPaused(false);
}

void Audio::setEffectsVolume(float volume) {
  effectsVolume_ = std::clamp(volume, 0.f, 1.f);
  if (mixer_) mixer_->setEffectsVolume(effectsVolume_);
}

std::vector<std::string> Audio::loopingEffects() const {
  std::vector<std::string> paths;
  // The map is ordered by id, so the oldest loop comes first, and a path looping twice is listed
  // twice.
  for (const auto& [id, path] : loops_) paths.push_back(path);
  return paths;
}

std::vector<std::string> Audio::takePlayed() { return std::exchange(played_, {}); }

void Audio::notePlayed(const std::string& path) {
  if (mixer_) return;
  // Dropping half at once makes the costly shift rare: a full list of 20,000 falls to the newest
  // 10,000 before the new path is added.
  if (played_.size() == kMostRemembered)
    played_.erase(played_.begin(), played_.begin() + kMostRemembered / 2);
  played_.push_back(path);
}

}  // namespace mv
