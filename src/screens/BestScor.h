#pragma once
#include <string>

#include "platform/Component.h"
#include "platform/parts/TextLabel.h"

namespace zv {

// The player name on the main menu: offers the name entry to a new player, greets a known one,
// stores a new name, and opens and closes the reset confirmation.
class BestScor : public Component {
 public:
  const char* typeName() const override { return "BestScor"; }

 private:
  int islogin = 0;

 public:
  Ref<TextLabel> txtnameAtention;
  SoundClip btnclic;
  Ref<SceneObject> stagebtn;
  Ref<SceneObject> newUser;
  Ref<SceneObject> obligatoir;
  Ref<SceneObject> Reset;
  Ref<SceneObject> ResetAtention;
  Ref<SceneObject> userinterface;
  Ref<SceneObject> marhabatxt;
  std::string thename;
  Ref<SceneObject> inputFeild;
  Ref<SceneObject> textDisplay;

  void started() override;
  void StoreName();
  void stargame();
  void Resetatention();
  void ResetatentionNo();

  void reflect(Reflector& r) override;

 private:
  static std::string shownText(const Ref<SceneObject>& o);
  static void setShownText(const Ref<SceneObject>& o, const std::string& text);
};

}  // namespace zv
