#include "screens/BestScor.h"

#include "data/PrefKeys.h"
#include "platform/Engine.h"
#include "screens/OwnAudio.h"

namespace zv {

// What the text label of an object shows; "" when the object has none.
std::string BestScor::shownText(const Ref<SceneObject>& o) {
  auto* label = o ? o->get<TextLabel>() : nullptr;
  return label ? label->text : std::string();
}

void BestScor::setShownText(const Ref<SceneObject>& o, const std::string& text) {
  if (auto* label = o ? o->get<TextLabel>() : nullptr) label->text = text;
}

void BestScor::started() {
  islogin = prefs().readInt(keys::kLoginUser);
  thename = prefs().readString(keys::kTheName);
  setShownText(textDisplay, thename);
  txtnameAtention->text = thename;
  if (islogin == 1) {
    marhabatxt->show();
    newUser->hide();
    Reset->show();
    stagebtn->show();
  } else {
    stagebtn->hide();
    Reset->hide();
    newUser->show();
    marhabatxt->hide();
  }
}

void BestScor::StoreName() {
  obligatoir->hide();
  // The name is the text as typed: only the empty text is refused; the input limits its length.
  thename = shownText(inputFeild);
  if (thename.empty()) {
    ownAudio(*this).playOnce(btnclic);
    obligatoir->show();
    return;
  }
  setShownText(textDisplay, thename);
  prefs().writeString(keys::kTheName, thename);
  islogin = 1;
  prefs().writeInt(keys::kLoginUser, 1);
  loadScreen("Stage");
  ownAudio(*this).playOnce(btnclic);
}

void BestScor::stargame() {
  userinterface->show();
  ownAudio(*this).playOnce(btnclic);
}

void BestScor::Resetatention() {
  ResetAtention->show();
  ownAudio(*this).playOnce(btnclic);
}

void BestScor::ResetatentionNo() {
  ResetAtention->hide();
  ownAudio(*this).playOnce(btnclic);
}

void BestScor::reflect(Reflector& r) {
  r.field("islogin", islogin);
  r.field("txtnameAtention", txtnameAtention);
  r.field("btnclic", btnclic);
  r.field("stagebtn", stagebtn);
  r.field("newUser", newUser);
  r.field("obligatoir", obligatoir);
  r.field("Reset", Reset);
  r.field("ResetAtention", ResetAtention);
  r.field("userinterface", userinterface);
  r.field("marhabatxt", marhabatxt);
  r.field("thename", thename);
  r.field("inputFeild", inputFeild);
  r.field("textDisplay", textDisplay);
  r.op("StoreName", [this] { StoreName(); });
  r.op("stargame", [this] { stargame(); });
  r.op("Resetatention", [this] { Resetatention(); });
  r.op("ResetatentionNo", [this] { ResetatentionNo(); });
}

}  // namespace zv
