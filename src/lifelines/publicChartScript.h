#pragma once
#include <array>
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/parts/Image.h"

namespace zv {

// The poll's bar chart: computed when the poll panel is first shown, once the right answer of
// the question is known. The right answer's bar is by far the tallest.
class publicChartScript : public Component {
 public:
  const char* typeName() const override { return "publicChartScript"; }

  std::vector<Ref<SceneObject>> lst_boutons;
  std::array<Ref<Image>, 4> lboutons;
  Picture jadwal;

 private:
  std::string reponsse;

 public:
  void started() override { tassssssss(); }
  void tassssssss();
  void reflect(Reflector& r) override;
};

}  // namespace zv
