#include "screens/infoMarhla.h"

#include "data/PrefKeys.h"
#include "game/Ladder.h"
#include "platform/Engine.h"
#include "platform/parts/AnimationController.h"
#include "platform/parts/Image.h"

namespace zv {

namespace {
constexpr Color kWonTint{0, 0.87f, 0.01f, 0.55f};
}  // namespace

void infoMarhla::started() {
  const int best = prefs().readInt(keys::soldeTop(idMarhla));
  startOn1->hide();
  startOn2->hide();
  startOn3->hide();
  gadnaOpen->hide();
  gadnaLooked->show();
  if (best == 1000000) {
    gadnaOpen->show();
    gadnaLooked->hide();
    startOn1->show();
    startOn2->show();
    startOn3->show();
    if (auto* anim = object().get<AnimationController>()) anim->enabled = false;
    if (auto* image = object().get<Image>()) image->color = kWonTint;
    return;
  }
  const int stars = starsFor(best);
  startOn1->setShown(stars >= 1);
  startOn2->setShown(stars >= 2);
  startOn3->hide();
}

void infoMarhla::reflect(Reflector& r) {
  r.field("idMarhla", idMarhla);
  r.field("startOn1", startOn1);
  r.field("startOn2", startOn2);
  r.field("startOn3", startOn3);
  r.field("gadnaOpen", gadnaOpen);
  r.field("gadnaLooked", gadnaLooked);
}

}  // namespace zv
