#pragma once
#include "platform/SceneObject.h"
#include "platform/parts/AudioPlayer.h"

namespace zv {

// The audio player of a component's own object, where the screens play their one-shots; an
// inert one when the layout gave the object none.
inline AudioPlayer& ownAudio(const Component& c) {
  auto* a = c.object().get<AudioPlayer>();
  return a ? *a : inertInstance<AudioPlayer>();
}

}  // namespace zv
