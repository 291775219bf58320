#include "screens/chow.h"

#include "game/quizzManager.h"

namespace zv {

void chow::frame() {
  auto* quiz = findComponent<quizzManager>("Canvas");
  if (!quiz) return;
  if (TextLabel* balance = quiz->txtscore.get()) show->text = balance->text;
}

void chow::reflect(Reflector& r) {
  r.field("show", show);
}

}  // namespace zv
