#pragma once
#include "platform/Component.h"
#include "platform/parts/TextLabel.h"

namespace zv {

// A label that repeats the ladder's balance label on every frame, so that a panel of the quiz
// screen can show the balance in a label of its own; it keeps up even while time is frozen.
class chow : public Component {
 public:
  const char* typeName() const override { return "chow"; }

  Ref<TextLabel> show;

  void frame() override;
  void reflect(Reflector& r) override;
};

}  // namespace zv
