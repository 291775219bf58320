#pragma once
#include "platform/Component.h"
#include "platform/parts/AnimationController.h"
#include "platform/parts/AudioPlayer.h"

namespace zv {

// The phone-a-friend help: the friend names the right answer's number; answers wait 9.5 s.
class Phone : public Component {
 public:
  const char* typeName() const override { return "Phone"; }

  Ref<SceneObject> mobile;
  SoundClip changeQ;
  SoundClip jorjmobile;
  Ref<SceneObject> mobileDiz;
  Ref<AudioPlayer> baf;
  Ref<AudioPlayer> baf2;
  Ref<AnimationController> anim;
  int nb = 1;

  void mobileo();
  void reflect(Reflector& r) override;

 private:
  Sequence endOfCall();
};

}  // namespace zv
