#pragma once
#include "platform/Component.h"

namespace zv {

// The main menu's buttons. Every screen that carries it sets game time running again and asks
// for the banner when it starts, so a game left frozen behind its game-over panel never leaks
// into the next one.
class menu : public Component {
 public:
  const char* typeName() const override { return "menu"; }

  SoundClip btnclic;

  void started() override;
  void menus();
  void stage();
  void rate();
  void PrivacyPolicy();
  void resetPoint();
  void doExitGame();

  void reflect(Reflector& r) override;
};

}  // namespace zv
