#pragma once
#include <string>

#include "platform/Component.h"

namespace zv {

// A button that loads the screen whose name its binding gives ("comande.Loadsenne Stage").
class comande : public Component {
 public:
  const char* typeName() const override { return "comande"; }

  void Loadsenne(const std::string& nameSeane);
  void reflect(Reflector& r) override;
};

}  // namespace zv
