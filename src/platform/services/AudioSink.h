#pragma once
#include <cstdint>

#include "platform/Types.h"

namespace zv {

// Where the audio players' sound goes: the mixer of the window front end, or nowhere.
class AudioSink {
 public:
  virtual ~AudioSink() = default;
  virtual void playOnce(std::uintptr_t player, const SoundClip& clip, float volume) = 0;
  virtual void playLoop(std::uintptr_t player, const SoundClip& clip, float volume) = 0;
  virtual void stop(std::uintptr_t player) = 0;
  virtual void setVolume(std::uintptr_t player, float volume) = 0;
};

}  // namespace zv
