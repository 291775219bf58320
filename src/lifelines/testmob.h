#pragma once
#include <vector>

#include "platform/Component.h"
#include "platform/parts/TextLabel.h"

namespace zv {

// The phone's side of the answer panel "PanelMos": writes the friend's answer and, 0.3 s later,
// gives its button the suggested look.
class testmob : public Component {
 public:
  const char* typeName() const override { return "testmob"; }

  Ref<TextLabel> mobil;
  std::vector<Ref<SceneObject>> lst_boutons;
  int nb = 1;

  void selectmob();
  void clearbutton();
  void reflect(Reflector& r) override;

 private:
  Sequence pause();
};

}  // namespace zv
