#pragma once
#include <nlohmann/json.hpp>

#include "platform/EventLog.h"
#include "platform/SceneObject.h"

namespace zv {

using Json = nlohmann::ordered_json;

Json toJson(const FieldValue& v);
Json toJson(const Event& e);
Json toJson(const Color& c);
// The object with its parts and, when deep, its children.
Json dumpObject(const SceneObject& o, bool deep = true);
// A component's fields by the names of the code.
Json inspectComponent(Component& c);

}  // namespace zv
