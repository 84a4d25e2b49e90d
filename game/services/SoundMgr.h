#pragma once
// Every sound of the game: the looping background track and numbered effects,
// both looked up in the sound table and played on the engine's audio engine. The
// two switches come from the store ("bgSoundOn", "gameSoundOn"); turning one off
// stops new sounds only, never one that already plays.
#include <cstdint>
#include <string>
#include <unordered_map>
#include <unordered_set>

#include "game/services/SoundLoader.h"

namespace stage {
class KeyValueStore;
}

class SoundMgr : public SoundLoader {
 public:
  // Ids 1 to kMusicTracks of the table are the background tracks; the others are effects.
  static constexpr int kMusicTracks = 4;

  static SoundMgr* getInstance();

  // Reads both switches (default on) and the sound table.
  void initSound();

  void playSoundBg(int id, bool loop);
  // Sets the music volume to 0.2 and plays path on the music channel.
  void playSoundBg(const std::string& path, bool loop);
  void stopSoundBg();
  void pauseSoundBg();
  void resumeSoundBg();
  // Only the music channel pauses and resumes. With music switched off nothing
  // resumes; with it on and no track started yet, the last track asked for starts.
  void pauseAllSound();
  void resumeAllSound();

  // Plays the effect once when effects are on; once a frame at most (the same
  // sound started twice at the same moment would only play louder).
  void playEffect(int id);
  // Plays the effect looping; its handle, or -1 when nothing played.
  int playEffectReturnId(int id);
  void stopEffect(int handle);
  // Decodes every effect of the table now, so that none is read from its file
  // when it first plays in a run.
  void preloadEffects();

  void setBgSoundOn(bool on) { bgSoundOn = on; }
  void switchBgSoundOn(bool on) { bgSoundOn = on; }
  void setGameSoundOn(bool on) { gameSoundOn = on; }
  void switchGameSoundOn(bool on) { gameSoundOn = on; }
  bool isBgSoundOn() const { return bgSoundOn; }
  bool isGameSoundOn() const { return gameSoundOn; }

 private:
  SoundMgr();
  // The effect's resource path, or empty when effects are off or the id is unknown.
  std::string effectPath(int id) const;
  // The full path to hand the audio engine; the first time a file is played it
  // is checked, and a damaged one gets one error line naming it.
  std::string playablePath(const std::string& path);

  stage::KeyValueStore* store = nullptr;
  bool bgSoundOn = true;
  bool gameSoundOn = true;
  std::string bgPath;
  // A track was started on the music channel and not stopped since.
  bool bgStarted = false;
  // The logic frame each effect last started in.
  std::unordered_map<int, int64_t> effectFrames;
  std::unordered_set<std::string> checkedFiles;
};
