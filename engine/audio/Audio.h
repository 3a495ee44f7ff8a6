// One music track and many effects, with a volume for each of the two. Without a sound device it is
// silent, and still keeps track of what would be heard.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/Singleton.h"

namespace mv {

class Mixer;

class Audio : public Singleton<Audio> {
 public:
  Audio();
  ~Audio();

  // Comes before anything is played. False when there is no sound device.
  bool openDevice();

  // A sound file that is missing is reported as a problem, with or without a device.
  void playMusic(const std::string& path, bool loop = true);
  void stopMusic();
  void pauseMusic();
  void resumeMusic();
  float musicVolume() const { return musicVolume_; }  // 0 to 1
  void setMusicVolume(float volume);

  // Ids start at 1. Stopping one that is unknown or over is harmless.
  int playEffect(const std::string& path, bool loop = false);
  void preloadEffect(const std::string& path);
  void unloadIdleEffects();  // they are decoded again when next played
  void stopEffect(int id);
  void stopAllEffects();
  void pauseAllEffects();
  void resumeAllEffects();
  float effectsVolume() const { return effectsVolume_; }
  void setEffectsVolume(float volume);

  // For tools and tests.
  const std::string& music() const { return music_; }  // empty when there is none
  bool musicPaused() const { return musicPaused_; }
  bool effectsPaused() const { return effectsPaused_; }
  std::vector<std::string> loopingEffects() const;
  // The tracks and effects started since the last call, oldest first. Kept only without a device.
  std::vector<std::string> takePlayed();

 private:
  void notePlayed(const std::string& path);

  std::unique_ptr<Mixer> mixer_;
  std::string music_;
  std::map<int, std::string> loops_;
  std::vector<std::string> played_;
  int lastId_ = 0;
  float musicVolume_ = 1;
  float effectsVolume_ = 1;
  bool musicPaused_ = false;
  bool effectsPaused_ = false;
};

inline Audio& audio() { return *Audio::getInstance(); }

}  // namespace mv
