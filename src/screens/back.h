#pragma once
#include "platform/Component.h"

namespace zv {

// The quit confirmation of the quiz screen: opening it freezes the game 0.3 s later; no plays
// on, yes ends the game on its game-over panel.
class back : public Component {
 public:
  const char* typeName() const override { return "back"; }

  Ref<SceneObject> gameout;
  SoundClip button;

  void attention();
  void NOattention();
  void gameover();
  void reflect(Reflector& r) override;

 private:
  Sequence pausescale();

  SequenceHandle pausing_;
};

}  // namespace zv
