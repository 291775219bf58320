#include "screens/comande.h"

#include "platform/Engine.h"

namespace zv {

void comande::Loadsenne(const std::string& nameSeane) {
  loadScreen(nameSeane);
}

void comande::reflect(Reflector& r) {
  r.opWithArg("Loadsenne", [this](std::string_view name) { Loadsenne(std::string(name)); });
}

}  // namespace zv
