#pragma once
#include "platform/Component.h"

namespace zv {

// The stars of the current or last game of the selected stage, following its last balance on
// every frame while the balance counts up.
class notaFinal : public Component {
 public:
  const char* typeName() const override { return "notaFinal"; }

 private:
  int idMarhla = 0;

 public:
  Ref<SceneObject> startOn1;
  Ref<SceneObject> startOn2;
  Ref<SceneObject> startOn3;

 private:
  int notaFFinal = 0;

 public:
  void started() override;
  void frame() override;
  void reflect(Reflector& r) override;
};

}  // namespace zv
