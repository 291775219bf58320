#pragma once
#include <SDL_mixer.h>

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/services/AudioSink.h"

namespace zv::sdl {

// The audio players' sound through SDL_mixer, every clip synthesised when the device opens.
// Without an audio device, or muted, it stays silent and everything else goes on.
class SdlAudio : public AudioSink {
 public:
  explicit SdlAudio(bool mute);
  ~SdlAudio() override;
  SdlAudio(const SdlAudio&) = delete;
  SdlAudio& operator=(const SdlAudio&) = delete;

  bool open() const { return open_; }
  void playOnce(std::uintptr_t player, const SoundClip& clip, float volume) override;
  void playLoop(std::uintptr_t player, const SoundClip& clip, float volume) override;
  void stop(std::uintptr_t player) override;
  void setVolume(std::uintptr_t player, float volume) override;
  size_t clipCount() const { return clips_.size(); }

 private:
  struct Clip {
    std::vector<std::int16_t> samples;  // must outlive the chunk that borrows it
    Mix_Chunk* chunk = nullptr;
  };
  Clip* clip(const std::string& name);
  void play(std::uintptr_t player, const SoundClip& clip, float volume, int loops);

  bool open_ = false;
  int rate_ = 44100;
  std::map<std::string, std::unique_ptr<Clip>> clips_;
  std::vector<std::uintptr_t> owner_;  // player of each channel
};

}  // namespace zv::sdl
