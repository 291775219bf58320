#include "screens/back.h"

#include "game/quizzManager.h"
#include "platform/Engine.h"
#include "screens/OwnAudio.h"

namespace zv {

void back::attention() {
  ownAudio(*this).playOnce(button);
  gameout->show();
  stopSequence(pausing_);
  pausing_ = startSequence(pausescale());
}

Sequence back::pausescale() {
  co_await wait(0.3);
  setTimeScale(0);
}

void back::NOattention() {
  // An answer within 0.3 s of opening must not leave the freeze pending behind it.
  stopSequence(pausing_);
  pausing_ = {};
  ownAudio(*this).playOnce(button);
  setTimeScale(1);
  gameout->hide();
}

void back::gameover() {
  stopSequence(pausing_);
  pausing_ = {};
  ownAudio(*this).playOnce(button);
  setTimeScale(1);
  if (auto* quiz = findComponent<quizzManager>("Canvas")) quiz->GameHover();
}

void back::reflect(Reflector& r) {
  r.field("gameout", gameout);
  r.field("button", button);
  r.op("attention", [this] { attention(); });
  r.op("NOattention", [this] { NOattention(); });
  r.op("gameover", [this] { gameover(); });
}

}  // namespace zv
