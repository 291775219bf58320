#include "screens/gameOverr.h"

#include <string>

#include "data/PrefKeys.h"
#include "platform/Engine.h"

namespace zv {

void gameOverr::started() {
  // The ad goes up over the panel; the rest of the start-up does not wait for it, so the panel
  // is already filled in when the ad closes.
  if (ads().isInterstitialReady()) ads().showInterstitial();
  tafkirStop->stop();
  setTimeScale(0);
  idMarhla = prefs().readInt(keys::kIdMarhla);
  nameuser->text = prefs().readString(keys::kTheName);
  if (auto* own = object().get<AudioPlayer>()) own->playOnce(Lost);
  Score->text = "€ " + std::to_string(prefs().readInt(keys::soldeTopTemp(idMarhla)));
}

void gameOverr::reflect(Reflector& r) {
  r.field("idMarhla", idMarhla);
  r.field("Score", Score);
  r.field("nameuser", nameuser);
  r.field("Lost", Lost);
  r.field("tafkirStop", tafkirStop);
}

}  // namespace zv
