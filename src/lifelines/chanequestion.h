#pragma once
#include "platform/Component.h"
#include "platform/parts/AudioPlayer.h"

namespace zv {

// The change-question help, granted at the 1000 rung: a new question of the same rung at once.
class chanequestion : public Component {
 public:
  const char* typeName() const override { return "chanequestion"; }

  SoundClip changeQ;
  SoundClip jorjchangeQ;
  Ref<SceneObject> changeQDiz;
  Ref<AudioPlayer> baf;
  Ref<AudioPlayer> baf2;
  int nb = 1;

  void selected();
  void reflect(Reflector& r) override;
};

}  // namespace zv
