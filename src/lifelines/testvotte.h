#pragma once
#include <vector>

#include "platform/Component.h"
#include "platform/parts/TextLabel.h"

namespace zv {

// The poll's side of the answer panel "PanelMos": names the right answer's number and, 0.5 s
// later, gives its button the suggested look.
class testvotte : public Component {
 public:
  const char* typeName() const override { return "testvotte"; }

  Ref<TextLabel> cValue;
  std::vector<Ref<SceneObject>> lst_boutons;
  int nb = 1;

  void selectedVotte();
  void clearbutton();
  void reflect(Reflector& r) override;

 private:
  Sequence pause();
};

}  // namespace zv
