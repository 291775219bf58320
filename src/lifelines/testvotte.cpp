#include "lifelines/testvotte.h"

#include "game/quizzManager.h"
#include "lifelines/RightAnswer.h"
#include "platform/Engine.h"

namespace zv {

void testvotte::selectedVotte() {
  auto* quiz = findComponent<quizzManager>("Canvas");
  if (!quiz || !quiz->canPlay || nb < 1) return;
  nb -= 1;
  lst_boutons = findRightAnswer(*this, quiz->reponse);
  // No shown button carries the right answer (the bank ran dry at the first question): the
  // text keeps what the panel already says, and no button is marked.
  if (lst_boutons.empty()) return;
  cValue->text = "La réponse numero " + lst_boutons[0]->name();
  startSequence(pause());
}

Sequence testvotte::pause() {
  co_await wait(0.5);
  suggestFirst(lst_boutons);
}

void testvotte::clearbutton() {
  lst_boutons.clear();
}

void testvotte::reflect(Reflector& r) {
  r.field("cValue", cValue);
  r.field("lst_boutons", lst_boutons);
  r.field("nb", nb);
  r.op("selectedVotte", [this] { selectedVotte(); });
  r.op("clearbutton", [this] { clearbutton(); });
}

}  // namespace zv
