#pragma once
#include "platform/Component.h"

namespace zv {

// The app's first screen: starts the ads package, then opens the main menu 4.1 s later.
class intro : public Component {
 public:
  const char* typeName() const override { return "intro"; }

  void created() override;
  void started() override;
  void reflect(Reflector& r) override { (void)r; }

 private:
  Sequence Menuu();
};

}  // namespace zv
