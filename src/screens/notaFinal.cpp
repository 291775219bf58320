#include "screens/notaFinal.h"

#include "data/PrefKeys.h"
#include "game/Ladder.h"
#include "platform/Engine.h"

namespace zv {

void notaFinal::started() {
  startOn1->hide();
  startOn2->hide();
  startOn3->hide();
  idMarhla = prefs().readInt(keys::kIdMarhla);
}

void notaFinal::frame() {
  notaFFinal = prefs().readInt(keys::soldeTopTemp(idMarhla));
  const int stars = starsFor(notaFFinal);
  // Below the first star nothing changes: stars once shown stay up.
  if (stars == 0) return;
  startOn1->show();
  startOn2->setShown(stars >= 2);
  startOn3->setShown(stars >= 3);
}

void notaFinal::reflect(Reflector& r) {
  r.field("idMarhla", idMarhla);
  r.field("startOn1", startOn1);
  r.field("startOn2", startOn2);
  r.field("startOn3", startOn3);
  r.field("notaFFinal", notaFFinal);
}

}  // namespace zv
