#pragma once
#include "platform/Component.h"

namespace zv {

// The share button: a screenshot of the frame in which it was pressed, saved as a PNG in the
// cache folder and sent to the share sheet with a download invitation.
class shareScript : public Component {
 public:
  const char* typeName() const override { return "shareScript"; }

  SoundClip btnclic;

  void sharebutton();
  void reflect(Reflector& r) override;

 private:
  Sequence TakeSSAndShare();
};

}  // namespace zv
