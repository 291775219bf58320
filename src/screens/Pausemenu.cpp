#include "screens/Pausemenu.h"

#include "platform/Engine.h"
#include "screens/OwnAudio.h"

namespace zv {

bool Pausemenu::isPause = false;

void Pausemenu::info() {
  if (isPause)
    Resume();
  else
    Pause();
}

void Pausemenu::Pause() {
  ownAudio(*this).playOnce(crono);
  anim->setTrigger("yes");
  backUI->hide();
  isPause = true;
  stopSequence(pausing_);
  pausing_ = startSequence(pausescale());
}

Sequence Pausemenu::pausescale() {
  co_await wait(0.3);
  setTimeScale(0);
}

void Pausemenu::Resume() {
  if (ads().isInterstitialReady()) {
    if (loadCount_menu_load % interload == 0) ads().showInterstitial();
    loadCount_menu_load += 1;
  }
  // A resume within 0.3 s of the pause must not be followed by the freeze still pending.
  stopSequence(pausing_);
  pausing_ = {};
  ownAudio(*this).playOnce(crono);
  anim->setTrigger("no");
  backUI->show();
  setTimeScale(1);
  isPause = false;
}

void Pausemenu::reflect(Reflector& r) {
  r.field("isPause", isPause);
  r.field("backUI", backUI);
  r.field("crono", crono);
  r.field("anim", anim);
  r.field("loadCount_menu_load", static_cast<int>(loadCount_menu_load));
  r.field("interload", static_cast<int>(interload));
  r.op("info", [this] { info(); });
}

}  // namespace zv
