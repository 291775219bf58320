#pragma once
#include "platform/Component.h"
#include "platform/parts/TextLabel.h"
#include "screens/StageNames.h"

namespace zv {

// Shows the selected stage's name and the player's name on a screen reached after a selection.
class txtmarahil : public Component {
 public:
  const char* typeName() const override { return "txtmarahil"; }

 private:
  int idMarhla = 0;

 public:
  Ref<TextLabel> faiz;
  Ref<TextLabel> txtInfomarahil;

 private:
  StageNameTable nameMarhala = makeStageNames();

 public:
  void started() override;
  void reflect(Reflector& r) override;
};

}  // namespace zv
