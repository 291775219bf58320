#pragma once
#include "platform/Component.h"
#include "platform/parts/AnimationController.h"

namespace zv {

// The slider of the stage table: three positions, moved by four arrows that show where the
// table stands.
class changetablemarahil : public Component {
 public:
  const char* typeName() const override { return "changetablemarahil"; }

  Ref<AnimationController> anim;
  SoundClip crono;
  Ref<SceneObject> btnin;
  Ref<SceneObject> btnout;
  Ref<SceneObject> btnin2;
  Ref<SceneObject> btnout2;

  void started() override;
  void changemarahiltableIn();
  void changemarahiltableIn2();
  void changemarahiltableOut();
  void changemarahiltableOut2();

  void reflect(Reflector& r) override;

 private:
  void slide(const char* trigger, bool in, bool in2, bool out, bool out2);
  void arrows(bool in, bool in2, bool out, bool out2);
};

}  // namespace zv
