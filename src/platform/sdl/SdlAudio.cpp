#include "platform/sdl/SdlAudio.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <iostream>

#include "platform/sdl/Synth.h"

namespace zv::sdl {

namespace {
constexpr int kChannels = 32;
int mixVolume(float v) { return static_cast<int>(std::lround(std::clamp(v, 0.f, 1.f) * MIX_MAX_VOLUME)); }
}  // namespace

SdlAudio::SdlAudio(bool mute) {
  if (mute) return;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    std::cerr << "zandrovia: no sound (" << SDL_GetError() << ")\n";
    return;
  }
  if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
    std::cerr << "zandrovia: no audio device, playing silently (" << Mix_GetError() << ")\n";
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return;
  }
  int freq = 0, channels = 0;
  Uint16 format = 0;
  Mix_QuerySpec(&freq, &format, &channels);
  if (format != AUDIO_S16SYS || channels != 2) {
    std::cerr << "zandrovia: the audio device refused 16-bit stereo, playing silently\n";
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return;
  }
  rate_ = freq;
  open_ = true;
  Mix_AllocateChannels(kChannels);
  owner_.assign(kChannels, 0);
  for (auto name : clipNames()) clip(std::string(name));
}

SdlAudio::~SdlAudio() {
  if (!open_) return;
  Mix_HaltChannel(-1);
  for (auto& [n, c] : clips_)
    if (c->chunk) Mix_FreeChunk(c->chunk);
  clips_.clear();
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

SdlAudio::Clip* SdlAudio::clip(const std::string& name) {
  auto it = clips_.find(name);
  if (it != clips_.end()) return it->second.get();
  auto c = std::make_unique<Clip>();
  c->samples = synthesize(name, rate_);
  c->chunk = Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(c->samples.data()),
                               static_cast<Uint32>(c->samples.size() * sizeof(std::int16_t)));
  return clips_.emplace(name, std::move(c)).first->second.get();
}

void SdlAudio::play(std::uintptr_t player, const SoundClip& sc, float volume, int loops) {
  if (!open_ || sc.name.empty()) return;
  Clip* c = clip(sc.name);
  if (!c || !c->chunk) return;
  const int ch = Mix_PlayChannel(-1, c->chunk, loops);
  if (ch < 0 || ch >= kChannels) return;
  owner_[ch] = player;
  Mix_Volume(ch, mixVolume(volume));
}

void SdlAudio::playOnce(std::uintptr_t player, const SoundClip& clip, float volume) { play(player, clip, volume, 0); }

void SdlAudio::playLoop(std::uintptr_t player, const SoundClip& clip, float volume) { play(player, clip, volume, -1); }

void SdlAudio::stop(std::uintptr_t player) {
  if (!open_) return;
  for (int ch = 0; ch < kChannels; ++ch)
    if (owner_[ch] == player && Mix_Playing(ch)) Mix_HaltChannel(ch);
}

void SdlAudio::setVolume(std::uintptr_t player, float volume) {
  if (!open_) return;
  for (int ch = 0; ch < kChannels; ++ch)
    if (owner_[ch] == player && Mix_Playing(ch)) Mix_Volume(ch, mixVolume(volume));
}

}  // namespace zv::sdl
