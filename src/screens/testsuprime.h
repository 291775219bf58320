#pragma once
#include "platform/Component.h"
#include "platform/parts/TextLabel.h"

namespace zv {

// A test label for right-to-left text: shows a fixed sample in Arabic script.
class testsuprime : public Component {
 public:
  const char* typeName() const override { return "testsuprime"; }

  Ref<TextLabel> lolo;

  void started() override;
  void reflect(Reflector& r) override;
};

}  // namespace zv
