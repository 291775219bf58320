#pragma once
#include "platform/Component.h"
#include "platform/parts/AudioPlayer.h"
#include "platform/parts/TextLabel.h"

namespace zv {

// The game-over panel of the quiz screen: the first time it is shown in a visit it freezes the
// game behind it, stops the quiz music, shows an interstitial when one is ready, and fills in
// the player's name and the balance the game ended with.
class gameOverr : public Component {
 public:
  const char* typeName() const override { return "gameOverr"; }

 private:
  int idMarhla = 0;

 public:
  Ref<TextLabel> Score;
  Ref<TextLabel> nameuser;
  SoundClip Lost;
  Ref<AudioPlayer> tafkirStop;

  void started() override;
  void reflect(Reflector& r) override;
};

}  // namespace zv
