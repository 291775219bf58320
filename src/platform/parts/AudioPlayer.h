#pragma once
#include "platform/Component.h"

namespace zv {

// Plays sound clips for its object: one-shots, and an optional looping clip (music).
class AudioPlayer : public Component {
 public:
  AudioPlayer() = default;
  explicit AudioPlayer(SoundClip loopClip, bool playOnStart = false)
      : loopClip(std::move(loopClip)), playLoopOnStart(playOnStart) {}
  const char* typeName() const override { return "AudioPlayer"; }

  float volume = 1;
  SoundClip loopClip;
  bool playLoopOnStart = false;

  void playOnce(const SoundClip& clip);
  void stop();
  void setVolume(float v);
  bool looping() const { return looping_; }

  void started() override;
  void reflect(Reflector& r) override {
    r.field("volume", volume);
    r.field("loopClip", loopClip);
    r.field("looping", looping_);
  }

 private:
  bool looping_ = false;
};

}  // namespace zv
