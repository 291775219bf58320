#include "screens/changetablemarahil.h"

#include "screens/OwnAudio.h"

namespace zv {

void changetablemarahil::arrows(bool in, bool in2, bool out, bool out2) {
  btnin->setShown(in);
  btnin2->setShown(in2);
  btnout->setShown(out);
  btnout2->setShown(out2);
}

void changetablemarahil::slide(const char* trigger, bool in, bool in2, bool out, bool out2) {
  ownAudio(*this).playOnce(crono);
  anim->setTrigger(trigger);
  arrows(in, in2, out, out2);
}

void changetablemarahil::started() {
  arrows(true, false, false, false);
}

void changetablemarahil::changemarahiltableIn() {
  slide("in", false, true, true, false);
}
void changetablemarahil::changemarahiltableIn2() {
  slide("in2", false, false, false, true);
}
void changetablemarahil::changemarahiltableOut() {
  slide("out", true, false, false, false);
}
void changetablemarahil::changemarahiltableOut2() {
  slide("out2", false, true, true, false);
}

void changetablemarahil::reflect(Reflector& r) {
  r.field("anim", anim);
  r.field("crono", crono);
  r.field("btnin", btnin);
  r.field("btnout", btnout);
  r.field("btnin2", btnin2);
  r.field("btnout2", btnout2);
  r.op("changemarahiltableIn", [this] { changemarahiltableIn(); });
  r.op("changemarahiltableIn2", [this] { changemarahiltableIn2(); });
  r.op("changemarahiltableOut", [this] { changemarahiltableOut(); });
  r.op("changemarahiltableOut2", [this] { changemarahiltableOut2(); });
}

}  // namespace zv
