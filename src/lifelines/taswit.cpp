#include "lifelines/taswit.h"

#include "game/TimerDown.h"
#include "game/quizzManager.h"
#include "lifelines/testvotte.h"
#include "platform/Engine.h"

namespace zv {

void taswit::taswitt() {
  auto* quiz = findComponent<quizzManager>("Canvas");
  if (!quiz || !quiz->canPlay) return;
  if (auto* timer = findComponent<TimerDown>("Crono")) {
    timer->zero();
    timer->barTimeStop();
  }
  if (auto* panel = findComponent<testvotte>("PanelMos")) panel->selectedVotte();
  taswiteljomhoor->show();
  if (nb < 1) return;
  quiz->canPlay = false;
  nb -= 1;
  if (nb != 0) {
    // Uses left: the poll still ends after the same 11 s, so answers never stay blocked.
    startSequence(endOfPoll());
    return;
  }
  quiz->taswittt();
  anim->setTrigger("scalintro");
  destroy(&object());
  taswiiitQDiz->show();
  baf->playOnce(changeQ);
  baf2->playOnce(jorjtaswiiit);
}

Sequence taswit::endOfPoll() {
  co_await wait(11);
  if (auto* quiz = findComponent<quizzManager>("Canvas")) quiz->canPlay = true;
  taswiteljomhoor->hide();
}

void taswit::reflect(Reflector& r) {
  r.field("taswiteljomhoor", taswiteljomhoor);
  r.field("changeQ", changeQ);
  r.field("jorjtaswiiit", jorjtaswiiit);
  r.field("taswiiitQDiz", taswiiitQDiz);
  r.field("baf", baf);
  r.field("baf2", baf2);
  r.field("anim", anim);
  r.field("nb", nb);
  r.op("taswitt", [this] { taswitt(); });
}

}  // namespace zv
