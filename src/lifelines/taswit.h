#pragma once
#include "platform/Component.h"
#include "platform/parts/AnimationController.h"
#include "platform/parts/AudioPlayer.h"

namespace zv {

// The audience-poll help: a chart of the votes with the right answer far ahead; answers wait 11 s.
class taswit : public Component {
 public:
  const char* typeName() const override { return "taswit"; }

  Ref<SceneObject> taswiteljomhoor;
  SoundClip changeQ;
  SoundClip jorjtaswiiit;
  Ref<SceneObject> taswiiitQDiz;
  Ref<AudioPlayer> baf;
  Ref<AudioPlayer> baf2;
  Ref<AnimationController> anim;
  int nb = 1;

  void taswitt();
  void reflect(Reflector& r) override;

 private:
  Sequence endOfPoll();
};

}  // namespace zv
