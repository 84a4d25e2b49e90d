/*
 * Turns table ids into files and plays them on the shared audio engine. An id becomes a resource
 * path through the sound table, then a full path through playablePath, the form the engine is
 * given. The switches hold back sounds started by id, while a track given by path plays
 * regardless. bgPath and bgStarted carry the music state between calls, so that resumeAllSound can
 * tell a paused track from one that has yet to start.
 */
#include "game/services/SoundMgr.h"

#include "engine/content/Files.h"
#include "engine/core/Log.h"
#include "engine/platform/AudioEngine.h"
#include "engine/platform/KeyValueStore.h"
#include "engine/platform/SoundFileCheck.h"
#include "engine/runtime/Director.h"

namespace {

constexpr float kBackgroundVolume = 0.2f;

stage::AudioEngine& audio() { return stage::AudioEngine::shared(); }

}  // namespace

// The audio engine takes paths as they are, so resource paths are resolved first.
std::string SoundMgr::playablePath(const std::string& path) {
  std::string full = stage::Files::shared().fullPath(path);
  // A missing file is the audio engine's to report.
  if (!checkedFiles.insert(full).second || !stage::Files::shared().exists(full)) return full;
  // The path entered checkedFiles before the existence test, so each file is read here at most
  // once, however often it plays.
  std::optional<std::string> bytes = stage::Files::shared().readText(full);
  std::optional<std::string> fault = bytes ? stage::SoundFileCheck::faultOf(*bytes) : std::nullopt;
  // A fault is only logged: the path still goes back to the caller and on to the engine.
  if (fault) stage::Log::format("SoundMgr::play,error,%s: %s", full.c_str(), fault->c_str());
  return full;
}

SoundMgr* SoundMgr::getInstance() {
  static SoundMgr* instance = new SoundMgr();
  return instance;
}

SoundMgr::SoundMgr() : store(&stage::KeyValueStore::shared()) { initSound(); }

void SoundMgr::initSound() {
  bgSoundOn = store->getBool("bgSoundOn", true);
  gameSoundOn = store->getBool("gameSoundOn", true);
  setXmlPath("sound/sound.xml");
}

void SoundMgr::playSoundBg(int id, bool loop) {
  // Looked up before the switch is tested, so a track asked for while music is off is remembered
  // for resumeAllSound.
  getSoundPath(id, bgPath);
  if (bgSoundOn && !bgPath.empty()) playSoundBg(bgPath, loop);
}

void SoundMgr::playSoundBg(const std::string& path, bool loop) {
  audio().setBackgroundMusicVolume(kBackgroundVolume);
  audio().playBackgroundMusic(playablePath(path), loop);
  bgStarted = true;
}

void SoundMgr::stopSoundBg() {
  audio().stopBackgroundMusic();
  bgStarted = false;
}

void SoundMgr::pauseSoundBg() { audio().pauseBackgroundMusic(); }

void SoundMgr::resumeSoundBg() { audio().resumeBackgroundMusic(); }

void SoundMgr::pauseAllSound() { pauseSoundBg(); }

void SoundMgr::resumeAllSound() {
  if (!bgSoundOn) return;
  if (bgStarted) {
    resumeSoundBg();
  } else if (!bgPath.empty()) {
    // Started from its path and looping, whatever loop value the earlier request had.
    playSoundBg(bgPath, true);
  }
}

std::string SoundMgr::effectPath(int id) const {
  std::string path;
  if (gameSoundOn) getSoundPath(id, path);
  return path;
}

void SoundMgr::playEffect(int id) {
  int64_t frame = stage::Director::shared().getTotalFrames();
  auto [last, first] = effectFrames.try_emplace(id, frame);
  // try_emplace stores the current frame for a new id, so without the test of first an effect's
  // very first play would be dropped as a repeat. Two calls in frame 120 play once; a call in
  // frame 121 plays again.
  if (!first && last->second == frame) return;
  last->second = frame;
  std::string path = effectPath(id);
  if (!path.empty()) audio().playEffect(playablePath(path), false);
}

int SoundMgr::playEffectReturnId(int id) {
  std::string path = effectPath(id);
  return path.empty() ? -1 : audio().playEffect(playablePath(path), true);
}

void SoundMgr::stopEffect(int handle) { audio().stopEffect(handle); }

void SoundMgr::preloadEffects() {
  // Ids up to kMusicTracks are skipped: 4 is left alone, 5 is preloaded. The effects switch is not
  // asked, so effects turned on later are ready too.
  for (const auto& [id, path] : sounds)
    if (id > kMusicTracks) audio().preloadEffect(playablePath(path));
}
