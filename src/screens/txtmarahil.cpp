#include "screens/txtmarahil.h"

#include "data/PrefKeys.h"
#include "platform/Engine.h"

namespace zv {

void txtmarahil::started() {
  idMarhla = prefs().readInt(keys::kIdMarhla);
  faiz->text = prefs().readString(keys::kTheName);
  idMarhla -= 1;
  // Kept as an index from here on; one outside the table (no stage stored) names nothing.
  txtInfomarahil->text = stageNameOf(nameMarhala, idMarhla + 1);
}

void txtmarahil::reflect(Reflector& r) {
  r.field("idMarhla", idMarhla);
  r.field("faiz", faiz);
  r.field("txtInfomarahil", txtInfomarahil);
  r.field("nameMarhala", nameMarhala);
}

}  // namespace zv
