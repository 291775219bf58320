#pragma once
#include <optional>
#include <string>
#include <vector>

#include "platform/Ref.h"

namespace zv {

class Component;
class SceneObject;

// Finding the right answer, shared by the phone and the poll: every shown answer button whose
// child "Text" reads exactly the controller's right answer, in the order the search returns them.
std::vector<Ref<SceneObject>> findRightAnswer(const Component& from,
                                              const std::optional<std::string>& reponse);

// Gives the first button found the suggested look; nothing when none was found.
void suggestFirst(const std::vector<Ref<SceneObject>>& found);

}  // namespace zv
