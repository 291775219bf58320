#include "screens/marahilmossabak.h"

#include "data/PrefKeys.h"
#include "game/Ladder.h"
#include "platform/Engine.h"
#include "screens/OwnAudio.h"

namespace zv {

namespace {
constexpr Color kWhite{1, 1, 1, 1};
constexpr Color kGreen{0, 1, 0, 1};
constexpr int kAllStagesWon = 18;
}  // namespace

void marahilmossabak::showStars(int count) {
  startOn1->setShown(count >= 1);
  startOn2->setShown(count >= 2);
  startOn3->setShown(count >= 3);
}

void marahilmossabak::started() {
  bigvictoire->hide();
  idMarhla = 0;
  txtInfomarahil->text = "";
  infomarahil->hide();
  showStars(0);
  circleLight->hide();
  playplay->interactable = false;
  txtInfomarahil->color = kWhite;
  const std::string name = prefs().readString(keys::kTheName);
  marhabatxt->text = "Bonjour " + name;
  nameVectoire->text = name;
  ownAudio(*this).playOnce(changebtn);

  marahil = prefs().readInt(keys::kMarahil);
  if (marahil == kAllStagesWon) {
    bigvictoire->show();
    ownAudio(*this).stop();
    ownAudio(*this).playOnce(fin);
    // Raised past 18 at once, so the display comes only on this visit.
    marahil = kAllStagesWon + 1;
    prefs().writeInt(keys::kMarahil, marahil);
  } else {
    bigvictoire->hide();
  }
}

void marahilmossabak::selectionmarhala(int i) {
  idMarhla = i;
  prefs().writeInt(keys::kIdMarhla, i);
  notaFFinal = prefs().readInt(keys::soldeTop(i));
  playplay->interactable = true;
  infomarahil->show();
  circleLight->show();
  // Shown again at once, so whatever it plays starts over on every selection.
  txtmarahilinform->hide();
  txtmarahilinform->show();
  txtInfomarahil->text = stageNameOf(nameMarhala, i);
  ownAudio(*this).playOnce(btnclic);
  showStars(0);
  txtInfomarahil->color = kWhite;

  if (notaFFinal == 1000000) {
    // A won stage can be looked at but not played again.
    showStars(3);
    txtInfomarahil->text = "Vous avez réussi cette étape";
    playplay->interactable = false;
    circleLight->hide();
    txtInfomarahil->color = kGreen;
    return;
  }
  showStars(starsFor(notaFFinal));
}

void marahilmossabak::LoadLevel() {
  loadScreen("Level1");
  ownAudio(*this).playOnce(btnclic);
}

void marahilmossabak::reflect(Reflector& r) {
  r.field("changebtn", changebtn);
  r.field("btnclic", btnclic);
  r.field("marahil", marahil);
  r.field("nameVectoire", nameVectoire);
  r.field("bigvictoire", bigvictoire);
  r.field("playplay", playplay);
  r.field("txtmarahilinform", txtmarahilinform);
  r.field("infomarahil", infomarahil);
  r.field("circleLight", circleLight);
  r.field("txtInfomarahil", txtInfomarahil);
  r.field("notaFFinal", notaFFinal);
  r.field("marhabatxt", marhabatxt);
  r.field("fin", fin);
  r.field("startOn1", startOn1);
  r.field("startOn2", startOn2);
  r.field("startOn3", startOn3);
  r.field("nameMarhala", nameMarhala);
  r.field("idMarhla", idMarhla);
  r.opWithArg("selectionmarhala", [this](std::string_view a) { selectionmarhala(parseStageId(a)); });
  r.op("LoadLevel", [this] { LoadLevel(); });
}

}  // namespace zv
