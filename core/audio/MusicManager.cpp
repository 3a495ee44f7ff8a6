/*
 * Keeps the two sound switches in the store and mirrors them as volumes in the audio engine. The
 * getters read the store each time, so there is no second copy to fall out of step. Effects,
 * including the named ones in the header, go through playEffect, while the two music methods share
 * one flag that tells whether the menu track is on.
 */
#include "core/audio/MusicManager.h"

#include "engine/audio/Audio.h"
#include "engine/base/Format.h"
#include "engine/base/Random.h"
#include "engine/store/Store.h"

namespace mv {
namespace {

constexpr char kMusicOnKey[] = "MusicOn";
constexpr char kSoundOnKey[] = "SoundOn";
constexpr int kGameTracks = 4;

}  // namespace

MusicManager::MusicManager() {
  // Writing back what was just read is what sets the volume; on a first start it also stores the
  // default, on.
  setMusicOn(isMusicOn());
  setSoundOn(isSoundOn());
}

bool MusicManager::isMusicOn() const { return store().boolean(kMusicOnKey, true); }

bool MusicManager::isSoundOn() const { return store().boolean(kSoundOnKey, true); }

void MusicManager::setMusicOn(bool on) {
  audio().setMusicVolume(on ? 1 : 0);
  store().setBoolean(kMusicOnKey, on);
}

void MusicManager::setSoundOn(bool on) {
  audio().setEffectsVolume(on ? 1 : 0);
  store().setBoolean(kSoundOnKey, on);
}

void MusicManager::playMenuMusic() {
  // Lets menu screens ask for the music freely without starting the track over.
  if (menuMusicPlaying_) return;
  menuMusicPlaying_ = true;
  audio().playMusic("music/BG_Christmas.mp3");
}

void MusicManager::playGameMusic() {
  // Cleared so that the next return to the menu starts its track again.
  menuMusicPlaying_ = false;
  audio().playMusic(format("music/BG_%02d.mp3", randomInt(1, kGameTracks)));
}

int MusicManager::playEffect(const std::string& path, bool loop) { return audio().playEffect(path, loop); }

// The pattern needs exactly one integer placeholder, and the files must be numbered from 1 without
// gaps up to count.
int MusicManager::playOneOf(const char* pattern, int count) {
  return playEffect(format(pattern, randomInt(1, count)));
}

void MusicManager::stopEffect(int id) { audio().stopEffect(id); }

void MusicManager::stopAllEffects() { audio().stopAllEffects(); }

// The two zeros are literal, so step 3 plays Double_Hit_003.mp3, and step 12 would ask for
// Double_Hit_0012.mp3.
void MusicManager::universalContinueHit(int step) {
  playEffect(format("music/universal/Double_Hit_00%d.mp3", step));
}

}  // namespace mv
