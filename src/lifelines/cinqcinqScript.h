#pragma once
#include <vector>

#include "platform/Component.h"
#include "platform/parts/AudioPlayer.h"

namespace zv {

// The fifty-fifty help: two wrong answers disappear 2 s after the press.
class cinqcinqScript : public Component {
 public:
  const char* typeName() const override { return "cinqcinqScript"; }

  SoundClip fifty;
  Ref<SceneObject> fiftyDiz;
  Ref<AudioPlayer> baf;
  std::vector<Ref<SceneObject>> lst_boutons;
  int nb = 1;

  void selected();
  void reflect(Reflector& r) override;

 private:
  void pausefiftii();
};

}  // namespace zv
