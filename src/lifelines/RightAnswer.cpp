#include "lifelines/RightAnswer.h"

#include "platform/Engine.h"
#include "platform/parts/TextLabel.h"

namespace zv {

std::vector<Ref<SceneObject>> findRightAnswer(const Component& from,
                                              const std::optional<std::string>& reponse) {
  std::vector<Ref<SceneObject>> out;
  for (SceneObject* o : from.engine().findAllWithTag("bouton")) {
    SceneObject* text = o->child("Text");
    auto* label = text ? text->get<TextLabel>() : nullptr;
    if (label && reponse && label->text == *reponse) out.emplace_back(o);
  }
  return out;
}

}  // namespace zv
