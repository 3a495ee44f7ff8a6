// The player's music and sound switches, the background tracks, and the sounds that games share.
#pragma once

#include <string>

#include "engine/base/Singleton.h"

namespace mv {

class MusicManager : public Singleton<MusicManager> {
 public:
  MusicManager();

  // A switch that is off only turns the volume down: everything still plays.
  bool isMusicOn() const;
  bool isSoundOn() const;
  void setMusicOn(bool on);
  void setSoundOn(bool on);

  void playMenuMusic();  // unless it is playing already
  void playGameMusic();  // one of the four tracks

  // Returns the id by which to stop it.
  int playEffect(const std::string& path, bool loop = false);
  // One of a numbered series, at random: `playOneOf("music/Hop_%02d.mp3", 4)` draws from 1 to 4.
  int playOneOf(const char* pattern, int count);
  void stopEffect(int id);
  void stopAllEffects();

  void universalEatCoin() { playEffect("music/universal/Fly_coin.mp3"); }
  void universalStarScore() { playEffect("music/Stars.mp3"); }
  void universalRelive() { playEffect("music/Relive.mp3"); }
  void universalContinueHit(int step);
  void failUhOh() { playEffect("music/Card_error.mp3"); }

  void AircraftCollisionBomb() { playEffect("music/DefendEarth/Earth_bomb.mp3"); }
  void AircraftCollisionProp() { playEffect("music/Aircraft/Birds_shoot02.mp3"); }
  void basketballCollisionBoard() { playOneOf("music/Basketball/Basketball_impact_%02d.mp3", 4); }
  void BreakLinerBounce() { playEffect("music/Cactus_hit.mp3"); }
  void BreakLinerDeath() { playOneOf("music/Floors/Floors_die_0%d.mp3", 4); }
  void FeedCorrect() { playEffect("music/2048/2048_compose.mp3"); }
  void HundredBallsChangeColor() { playEffect("music/Ball/Tabletennis_upgrade.mp3"); }
  void iwannaFlyDead() { BreakLinerDeath(); }
  void JellyJumpFall() { BreakLinerBounce(); }
  void JellyJumpClamp() { playOneOf("music/zaga/Zaga_die_0%d.mp3", 4); }
  void MBSortingTrue() { playOneOf("music/MBSorting/Revev_right_0%d.mp3", 2); }
  void SeeSawShake() { playEffect("music/SeesawShake.mp3"); }
  void WireBounceStart() { playEffect("music/WireBounce/Wirebounce_start.mp3"); }
  void ZAGAChangeDirection() { playEffect("music/zaga/Zaga_turn.mp3"); }

 private:
  bool menuMusicPlaying_ = false;
};

inline MusicManager& sounds() { return *MusicManager::getInstance(); }

}  // namespace mv
