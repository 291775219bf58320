#include "platform/parts/AudioPlayer.h"

#include "platform/Engine.h"

namespace zv {

namespace {
std::uintptr_t id(const AudioPlayer* p) {
  return reinterpret_cast<std::uintptr_t>(p);
}
}  // namespace

void AudioPlayer::playOnce(const SoundClip& clip) {
  if (!hasEngine()) return;
  engine().log("sound", {{"object", toField(objectPath(&object()))},
                         {"clip", toField(clip.name)},
                         {"volume", toField(volume)}});
  if (auto* sink = engine().audio()) sink->playOnce(id(this), clip, volume);
}

void AudioPlayer::stop() {
  looping_ = false;
  if (!hasEngine()) return;
  engine().log("sound", {{"object", toField(objectPath(&object()))}, {"op", toField("stop")}});
  if (auto* sink = engine().audio()) sink->stop(id(this));
}

void AudioPlayer::setVolume(float v) {
  volume = v;
  if (hasEngine())
    if (auto* sink = engine().audio()) sink->setVolume(id(this), v);
}

void AudioPlayer::started() {
  if (!playLoopOnStart || loopClip.name.empty()) return;
  looping_ = true;
  engine().log("sound", {{"object", toField(objectPath(&object()))},
                         {"clip", toField(loopClip.name)},
                         {"op", toField("loop")}});
  if (auto* sink = engine().audio()) sink->playLoop(id(this), loopClip, volume);
}

}  // namespace zv
