#pragma once
#include <cstdint>

#include "platform/Component.h"
#include "platform/parts/AnimationController.h"

namespace zv {

// The pause button of the quiz screen: one press pauses (game time stops 0.3 s later), the
// next resumes; one resume in five that finds an interstitial ready shows it.
class Pausemenu : public Component {
 public:
  const char* typeName() const override { return "Pausemenu"; }

  // Shared by every pause menu and kept across screen loads: a game left while paused leaves
  // the next one's first press to resume.
  static bool isPause;
  Ref<SceneObject> backUI;
  SoundClip crono;
  Ref<AnimationController> anim;

 private:
  std::int32_t loadCount_menu_load = 0;
  std::int32_t interload = 5;

 public:
  void info();
  void reflect(Reflector& r) override;

 private:
  void Pause();
  void Resume();
  Sequence pausescale();

  SequenceHandle pausing_;
};

}  // namespace zv
