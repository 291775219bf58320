#pragma once
#include <vector>

#include "platform/Component.h"

namespace zv {

// The rewarded second chance: 3 s after a wrong answer it offers a video; watched to the end,
// the game goes on at the same rung with a fresh question. One instance lives for the whole
// run, kept across screen loads.
class rewardads : public Component {
 public:
  const char* typeName() const override { return "rewardads"; }

  Ref<SceneObject> asckreward;
  Ref<SceneObject> timer;
  Ref<SceneObject> yajibo;
  Ref<SceneObject> lamtochaid;
  Ref<SceneObject> chahed;
  Ref<SceneObject> intahtalmossabaka;
  static Ref<rewardads> instance;

  // The instance, when its object still lives: one whose object was destroyed counts as absent.
  static rewardads* live();

  void created() override;
  void attention();
  void gameOverr();
  void ShowReward();
  void truecomplit();
  void gameover2();

  void reflect(Reflector& r) override;

 private:
  Sequence rewerdd();
  void CompleteMethodShowReward(bool completed);

  std::vector<SequenceHandle> offers_;  // offers still waiting out their 3 s
};

}  // namespace zv
