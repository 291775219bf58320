#pragma once
#include "platform/Component.h"
#include "platform/parts/Button.h"
#include "platform/parts/TextLabel.h"
#include "screens/StageNames.h"

namespace zv {

// The stage-selection screen: greets the player, shows the picked stage with its stars, starts
// a game of it, and shows the all-stages victory once after the eighteenth won game.
class marahilmossabak : public Component {
 public:
  const char* typeName() const override { return "marahilmossabak"; }

  SoundClip changebtn;
  SoundClip btnclic;

 private:
  int marahil = 1;

 public:
  Ref<TextLabel> nameVectoire;
  Ref<SceneObject> bigvictoire;
  Ref<Button> playplay;
  Ref<SceneObject> txtmarahilinform;
  Ref<SceneObject> infomarahil;
  Ref<SceneObject> circleLight;
  Ref<TextLabel> txtInfomarahil;

 private:
  int notaFFinal = 0;

 public:
  Ref<TextLabel> marhabatxt;
  SoundClip fin;
  Ref<SceneObject> startOn1;
  Ref<SceneObject> startOn2;
  Ref<SceneObject> startOn3;

 private:
  StageNameTable nameMarhala = makeStageNames();
  int idMarhla = 0;

 public:
  void started() override;
  void selectionmarhala(int i);
  void LoadLevel();

  void reflect(Reflector& r) override;

 private:
  void showStars(int count);
};

}  // namespace zv
