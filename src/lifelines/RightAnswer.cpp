#include "lifelines/RightAnswer.h"

#include "game/ButtonScript.h"
#include "platform/Engine.h"
#include "platform/parts/TextLabel.h"

namespace zv {

std::vector<Ref<SceneObject>> findRightAnswer(const Component& from,
                                              const std::optional<std::string>& reponse) {
  std::vector<Ref<SceneObject>> out;
  for (SceneObject* o : from.engine().findAllWithTag("bouton")) {
    auto* label = answerLabel(*o);
    if (label && reponse && label->text == *reponse) out.emplace_back(o);
  }
  return out;
}

void suggestFirst(const std::vector<Ref<SceneObject>>& found) {
  if (found.empty()) return;
  if (SceneObject* o = found[0].get())
    if (auto* b = o->get<ButtonScript>()) b->Selectpublic();
}

}  // namespace zv
