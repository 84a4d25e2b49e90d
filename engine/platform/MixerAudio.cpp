/*
 * Plays one music track and many overlapping effects through SDL_mixer. The constructor settles
 * silent_ once, and the methods that would reach the mixer check it, or music_, which stays null
 * in silence. Effects go from path to cached chunk to a free channel, and channelHandles_ ties
 * that channel to the number given to the caller.
 */
#include "engine/platform/MixerAudio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include "engine/core/Log.h"

namespace stage {
namespace {

constexpr int kChannels = 32;

bool openMixer() {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
  if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) == 0) return true;
  // Undoes the init above, so that a second attempt starts the audio subsystem afresh and reads
  // SDL_AUDIODRIVER again.
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  return false;
}

}  // namespace

MixerAudio::MixerAudio() {
  silent_ = !openDevice();
  if (silent_) return;
  Mix_Init(MIX_INIT_OGG);
  Mix_AllocateChannels(kChannels);
  channelHandles_.assign(kChannels, 0);
}

// The default device, else the dummy driver; logs once on the way down.
bool MixerAudio::openDevice() {
  if (openMixer()) return true;
  // Copied now, because the second attempt can overwrite SDL's error text.
  std::string reason = SDL_GetError();
  SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
  if (openMixer()) {
    Log::line("MixerAudio::open,no audio device,using the dummy driver");
    return true;
  }
  Log::format("MixerAudio::open,error,no audio device (%s),running silent", reason.c_str());
  return false;
}

MixerAudio::~MixerAudio() {
  if (silent_) return;
  // Playback stops before the music and chunks are freed, and they are freed before the device
  // closes.
  Mix_HaltChannel(-1);
  Mix_HaltMusic();
  if (music_) Mix_FreeMusic(music_);
  // Failed loads are cached as null, which Mix_FreeChunk accepts.
  for (auto& [path, chunk] : effects_) Mix_FreeChunk(chunk);
  Mix_CloseAudio();
  Mix_Quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void MixerAudio::playBackgroundMusic(const std::string& path, bool loop) {
  if (silent_) return;
  stopBackgroundMusic();
  music_ = Mix_LoadMUS(path.c_str());
  if (!music_) {
    Log::format("MixerAudio::playBackgroundMusic,error,cannot load %s: %s", path.c_str(), Mix_GetError());
    return;
  }
  // Full volume is MIX_MAX_VOLUME (128), so 0.5 becomes 64.
  Mix_VolumeMusic(static_cast<int>(musicVolume_ * MIX_MAX_VOLUME));
  // Music counts plays, so 1 means once; Mix_PlayChannel in playEffect() counts repeats, so there
  // once is 0. For both, -1 loops endlessly.
  if (Mix_PlayMusic(music_, loop ? -1 : 1) != 0)
    Log::format("MixerAudio::playBackgroundMusic,error,cannot play %s: %s", path.c_str(), Mix_GetError());
}

void MixerAudio::stopBackgroundMusic() {
  musicPaused_ = false;
  if (!music_) return;
  Mix_HaltMusic();
  Mix_FreeMusic(music_);
  music_ = nullptr;
}

void MixerAudio::pauseBackgroundMusic() {
  if (!music_) return;
  Mix_PauseMusic();
  musicPaused_ = true;
}

void MixerAudio::resumeBackgroundMusic() {
  if (!music_) return;
  Mix_ResumeMusic();
  musicPaused_ = false;
}

void MixerAudio::setBackgroundMusicVolume(float volume) {
  musicVolume_ = clampVolume(volume);
  if (!silent_) Mix_VolumeMusic(static_cast<int>(musicVolume_ * MIX_MAX_VOLUME));
}

bool MixerAudio::isBackgroundMusicPlaying() const { return music_ && !musicPaused_ && Mix_PlayingMusic(); }

// The cached chunk of path, loaded on first use; null when unreadable, with one
// log line the first time only (the failure is cached too). The file stays ours
// and is closed here: SDL_mixer leaves it open when it is too short to tell its
// format.
Mix_Chunk* MixerAudio::effect(const std::string& path) {
  auto found = effects_.find(path);
  if (found != effects_.end()) return found->second;
  SDL_RWops* file = SDL_RWFromFile(path.c_str(), "rb");
  Mix_Chunk* chunk = file ? Mix_LoadWAV_RW(file, 0) : nullptr;
  if (file) SDL_RWclose(file);
  if (!chunk) Log::format("MixerAudio::playEffect,error,cannot load %s: %s", path.c_str(), Mix_GetError());
  effects_[path] = chunk;
  return chunk;
}

int MixerAudio::playEffect(const std::string& path, bool loop) {
  // Silence still hands out fresh handles; stopEffect() finds no channel for them, as
  // channelHandles_ is empty.
  if (silent_) return nextHandle_++;
  Mix_Chunk* chunk = effect(path);
  if (!chunk) return kNoEffect;
  int channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
  if (channel < 0) return kNoEffect;
  // Overwrites the handle of the effect that used this channel before. If effect 5 ended on
  // channel 3 and effect 9 now plays there, stopEffect(5) matches nothing and 9 plays on.
  channelHandles_[channel] = nextHandle_;
  return nextHandle_++;
}

void MixerAudio::stopEffect(int handle) {
  if (handle <= 0) return;
  for (int channel = 0; channel < static_cast<int>(channelHandles_.size()); ++channel) {
    if (channelHandles_[channel] != handle) continue;
    // An effect that ended by itself keeps its entry until the channel is reused, so the channel
    // may already be idle here.
    if (Mix_Playing(channel)) Mix_HaltChannel(channel);
    channelHandles_[channel] = 0;
  }
}

void MixerAudio::stopAllEffects() {
  if (silent_) return;
  Mix_HaltChannel(-1);
  channelHandles_.assign(channelHandles_.size(), 0);
}

void MixerAudio::preloadEffect(const std::string& path) {
  if (!silent_) effect(path);
}

}  // namespace stage
