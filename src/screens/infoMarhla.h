#pragma once
#include "platform/Component.h"

namespace zv {

// The stars and the won marker of one stage button, from the stage's best balance when the
// screen starts. A won stage's button stops animating and takes a green tint.
class infoMarhla : public Component {
 public:
  const char* typeName() const override { return "infoMarhla"; }

  int idMarhla = 0;
  Ref<SceneObject> startOn1;
  Ref<SceneObject> startOn2;
  Ref<SceneObject> startOn3;
  Ref<SceneObject> gadnaOpen;
  Ref<SceneObject> gadnaLooked;

  void started() override;
  void reflect(Reflector& r) override;
};

}  // namespace zv
